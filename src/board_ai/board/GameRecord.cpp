/*
 * Turns move lists into record text and back.
 */
#include "board_ai/board/GameRecord.h"

#include <cstdio>

#include "board_ai/board/PointList.h"

std::string GameRecord::write(std::span<const KIVO::POS> moves) {
    std::string record;
    for (KIVO::POS move : moves) {
        char digits[3];
        // The cast keeps a pass from being sign-extended, so it prints as "ff"; (7,7) prints as
        // "77".
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(PointList::encode(move)));
        record += digits;
    }
    return record;
}

std::vector<KIVO::POS> GameRecord::read(std::string_view record) {
    std::vector<KIVO::POS> moves;
    for (; record.size() >= 2; record.remove_prefix(2)) {
        const KIVO::POS move = KIVO::POS::fromCode(KIVO::POS::hex2dec(record.substr(0, 2)));
        // "ff" decodes to (15,15), which is off the board and so becomes NO_POS.
        moves.push_back(move.isInvalid() ? KIVO::NO_POS : move);
    }
    return moves;
}
