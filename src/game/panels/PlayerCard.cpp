/*
 * Gathers what is shown of a player from three sources: live match data, the computer's level or a
 * saved record. People all pass through ofPerson, which derives the grade and rating texts, while
 * ofComputer fills the card itself. showPicture and showName then put a card's picture or a name
 * on the screen.
 */
#include "game/panels/PlayerCard.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/data/SGIBO_RECORD.h"
#include "game/panels/userPicture.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/label/TextLayout.h"

namespace {

PlayerCard cardOf(const PLAYER_INFO& info, const userGameData& data) {
    return PlayerCard::ofPerson({info.getRealUserName(true), data.country, info.getRealImgUrl()},
                                static_cast<int>(data.rating));
}

}  // namespace

PlayerCard PlayerCard::ofMe() {
    return cardOf(myPlayerInfo(), gameManager().MyOnlineGameData);
}

PlayerCard PlayerCard::ofOnlineOpponent() {
    const gameCenterMpSvr& match = *gameCenterMpSvr::getInstance();
    return cardOf(match._opInfo, match._opGameData);
}

PlayerCard PlayerCard::ofComputer(int level) {
    const GameManager& game = gameManager();
    // The computer has a grade but no rating text.
    return {{game.getAINickName(level), "ai_flag", game.getAIAvataImgUrl(level)},
            game.getAIGradeStr(level),
            {},
            true};
}

PlayerCard PlayerCard::ofOpponentIn(const SGIBO_RECORD& record) {
    return record.isOnline() ? ofPerson({record.on, record.occ, record.oau}, record.or_)
                             : ofComputer(record.ail);
}

PlayerCard PlayerCard::ofPerson(const panelUser::SPLAYER& person, int rating) {
    // A negative rating is graded as 0, since the cast to unsigned would turn it into a huge
    // number. The rating text still gets the value as it is.
    return {person, GameManager::getGradeStr(static_cast<unsigned>(std::max(rating, 0))),
            GameManager::getRatingStr(rating)};
}

void PlayerCard::showPicture(userPicture* picture) const {
    picture->setImgUrl(imgUrl);
    picture->setAi(isComputer);
}

// Fits a name in two steps, so that it never becomes too small to read. For 290 the limit is 290 /
// 0.7, about 414: a name 600 wide is cut to that and then scaled to about 0.7, while one 350 wide
// keeps all its letters and is only scaled to about 0.83.
void showName(LabelEx* label, const std::string& name, float maxWidth) {
    constexpr float kSmallestScale = 0.7f;
    // Names come from other players, and may hold line breaks.
    label->setText(StrUtil::ReplaceString(name, "\n", " "));
    const float widest = maxWidth / kSmallestScale;
    if (label->width() > widest) TextLayout::shortenLabelTTFString(label, static_cast<int>(widest));
    shrinkToWidth(label, maxWidth);
}
