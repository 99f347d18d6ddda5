/*
 * Converts a message to text and back; a payload containing '|' would give more than two fields
 * and be refused by fromText.
 */
#include "online/match/GameMessage.h"

#include "_common/text/NumberText.h"
#include "_common/text/StrUtil.h"

std::string GameMessage::toText() const {
    return INT2STR(type) + '|' + payload;
}

std::optional<GameMessage> GameMessage::fromText(const std::string& text) {
    const StrUtil::Fields fields = StrUtil::getTokens(text, '|');
    if (fields.size() != 2) return std::nullopt;
    return GameMessage{StrUtil::toInt(fields[0]), fields[1]};
}
