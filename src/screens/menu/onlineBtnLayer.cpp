/*
 * Lays out the buttons of the online page and ties each to the screen or popup it opens. init()
 * derives all positions from the layer's size, then adds the rank number over the ranking button
 * and fills it through setRankNo(), which can be called again when the rank changes. Four of the
 * five actions first ask requireNetwork() and do nothing more when it answers false.
 */
#include "screens/menu/onlineBtnLayer.h"

#include "_common/text/NumberText.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/overlays/matchingLayer.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/rankLayer.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/popups/inputNumberPopup.h"
#include "ui_toolkit/button/mainTextButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/popup/alertBox.h"

namespace anchor = engine::anchor;
using engine::Point;

namespace {

// The bounds given to the number popup, so that a friend room has three digits.
constexpr int kFirstFriendRoom = 100;
constexpr int kLastFriendRoom = 999;

constexpr float kMatchButtonX = 190;
constexpr float kSmallButtonPitch = 136;
constexpr float kSmallButtonDrop = 20;
constexpr float kRankOverhang = 8;
constexpr Point kRankNumberOffset{-104, -70};
constexpr float kMaxRankWidth = 200;

void findOpponent() {
    if (requireNetwork()) matchingLayer::open(matchingLayer::QUICK_MATCH);
}

void askForFriendRoom() {
    if (requireNetwork()) inputNumberPopup::create(TGAME_ONLINE, kFirstFriendRoom, kLastFriendRoom);
}

void showLiveGames() {
    if (requireNetwork()) showListScene(onlineWatchLayer::createScene());
}

// The one action here that opens without asking for the network.
void showRecords() {
    showListScene(recordHistoryLayer::createScene(false));
}

void showRanking() {
    if (requireNetwork()) showListScene(rankLayer::createScene());
}

}  // namespace

onlineBtnLayer* onlineBtnLayer::create(engine::Size size) {
    return engine::create<onlineBtnLayer>(size);
}

bool onlineBtnLayer::init(engine::Size size) {
    setSize(size);
    const auto addButton = [this](mainTextButton::TBTN_TYPE type, Point at, Point anchor,
                                  std::function<void()> handler) {
        placeButton(this, mainTextButton::create(type), {.at = at, .z = zorder::kFront, .anchor = anchor},
                    std::move(handler), mainTextButton::PRESS_OFFSET);
    };

    // The match button stands with its foot on the middle line. The three small ones hang from 20
    // below it, centred at 54, 190 and 326.
    const Point match{kMatchButtonX, height() / 2};
    const Point below = match - Point(0, kSmallButtonDrop);
    const Point pitch{kSmallButtonPitch, 0};
    // The ranking button sticks out 8 beyond the layer's right edge, and the number is placed
    // relative to the same point, so the two move together.
    const Point ranking{width() + kRankOverhang, height() / 2};
    addButton(mainTextButton::AUTO_MATCH, match, anchor::kBottom, withClick(findOpponent));
    addButton(mainTextButton::CHANNEL, below - pitch, anchor::kTop, askForFriendRoom);
    addButton(mainTextButton::WATCH, below, anchor::kTop, withClick(showLiveGames));
    addButton(mainTextButton::RECORD, below + pitch, anchor::kTop, withClick(showRecords));
    addButton(mainTextButton::RANKING, ranking, anchor::kRight, withClick(showRanking));

    // One layer above the buttons, so that the number is not covered by the ranking button.
    _pRank = add(makeDigits(kRimmedDigits, {}, kShadow), ranking + kRankNumberOffset, zorder::kFront + 1);
    setRankNo();
    return true;
}

void onlineBtnLayer::setRankNo() {
    const unsigned rank = gameManager().MyOnlineGameData.rank;
    // A rank of 0 counts as having none and leaves the label empty.
    _pRank->setText(rank > 0 ? INT2COMMASTR(rank) : "");
    shrinkToWidth(_pRank, kMaxRankWidth);
}
