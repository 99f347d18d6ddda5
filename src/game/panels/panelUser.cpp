/*
 * Makes the panel that fits a kind, and reads the ratings of both sides of a game. Several kinds
 * share a class, which tells them apart by getType. init therefore stores the kind first, then
 * sets up the bar, and last lets the subclass build its contents.
 */
#include "game/panels/panelUser.h"

#include "board_ai/AiLevel.h"
#include "game/GameManager.h"
#include "game/panels/controls/panelFreeBoardControl.h"
#include "game/panels/controls/panelQuizControl.h"
#include "game/panels/controls/panelReplayControl.h"
#include "game/panels/players/panelMyPlayer.h"
#include "game/panels/titles/panelFreeBoardTitle.h"
#include "game/panels/titles/panelQuizTitle.h"
#include "game/panels/titles/panelWatchTitle.h"
#include "online/match/gameCenterMpSvr.h"

panelUser* panelUser::create(TPANEL_TYPE type, bool top) {
    // Replaced before the switch, so the panel also stores the record title as its kind and
    // getType does not answer 0.
    if (type == 0) type = PANEL_RECORD_TITLE;
    switch (type) {
        case PANEL_MY_PLAYER: return engine::create<panelMyPlayer>(type, top);
        case PANEL_ONLINE_OPPONENT:
        case PANEL_AI_OPPONENT: return engine::create<panelPlayer>(type, top);
        case PANEL_RECORD_TITLE:
        case PANEL_WATCH_TITLE: return engine::create<panelWatchTitle>(type, top);
        case PANEL_REPLAY_CONTROL: return engine::create<panelReplayControl>(type, top);
        case PANEL_QUIZ_CONTROL: return engine::create<panelQuizControl>(type, top);
        case PANEL_QUIZ_TITLE: return engine::create<panelQuizTitle>(type, top);
        case PANEL_FREE_BOARD_CONTROL: return engine::create<panelFreeBoardControl>(type, top);
        case PANEL_FREE_BOARD_TITLE: return engine::create<panelFreeBoardTitle>(type, top);
        case PANEL_MY_INFO:
        case PANEL_OPPONENT_INFO:
        case PANEL_AI_INFO: return engine::create<panelProfile>(type, top);
    }
    return nullptr;
}

// A top panel is built like any other, since no device has a margin at the top.
bool panelUser::init(TPANEL_TYPE type, bool /*top*/) {
    _nType = type;
    // Only my own strip gets the menu button, and panelMyPlayer::setResult relies on it; in the
    // other kinds the pointer stays null.
    if (!init(type == PANEL_MY_PLAYER)) return false;
    build();
    return true;
}

panelUser::SRATINGS panelUser::SRATINGS::now() {
    const GameManager& game = gameManager();
    // Booking an online result changes the ratings read here, so one snapshot for both sides has
    // to be taken before the first of them is booked.
    const unsigned other = game._nGameType == TGAME_ONLINE
                               ? gameCenterMpSvr::getInstance()->_opGameData.rating
                               : getAiLevelInfo(game.AiLevel).aiRating;
    return {static_cast<int>(game.MyOnlineGameData.rating), static_cast<int>(other)};
}
