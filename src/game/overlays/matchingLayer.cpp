/*
 * Covers the window, asks the match server for a room and shows a hint or a puzzle meanwhile. A
 * quick match goes round in a circle: startQuickMatch sends the request, OnJoined starts a timer,
 * and the timer calls nextQuickMatch, which shifts the band and asks again. A friend room is asked
 * for once and then waited on without a limit. The timers and the busy indicator are shared by
 * name or globally, so onRemoved clears them only for the live overlay.
 */
#include "game/overlays/matchingLayer.h"

#include <optional>
#include <utility>

#include "_common/time/zumbraTimer.h"
#include "board_ai/board/kivoBoard.h"
#include "engine/core/Random.h"
#include "game/GameManager.h"
#include "game/board/QuizPosition.h"
#include "game/board/clippingBoard.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "screens/popups/uiIndicator.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

using namespace engine;

namespace {

constexpr const char* kJoinTimer = "MATCHING";
constexpr const char* kWidenTimer = "MATCHING2";
constexpr double kWidenSeconds = 7;
/// Where those who have found nobody near their own rating meet.
constexpr int kMiddleBand = 4;
constexpr int kFirstRoomKey = 10;
constexpr int kDimOpacity = 140;
constexpr float kCardHeight = 510;
constexpr float kCardDrop = 85;
constexpr float kTextMargins = 60;
constexpr float kLineMargins = 20;
constexpr int kHintCount = 3;
constexpr int kPuzzlePercent = 86;

/// A random opening from the quizzes, in a random orientation.
std::optional<kivoBoard> pickOpening() {
    constexpr int kFurtherTries = 200;
    const int count = gameManager()._nQuizMaxNo[QUIZ_IVC];
    if (count < 1) return std::nullopt;

    boardHashData key;
    int number = Random::between(1, count);
    // A number without data gives way to the one below it, and 1 wraps round to the count: from 2
    // with a count of 500, the tries are 2, 1, 500. After the first try and 200 further ones it
    // gives up, so a sparse database cannot hold up the overlay for long.
    for (int tries = 0; !kivoQuizDB::getInstance()->getInvincibleData(number, key); ++tries) {
        if (tries == kFurtherTries) return std::nullopt;
        number = number > 1 ? number - 1 : count;
    }
    return turnedAtRandom(key);
}

}  // namespace

matchingLayer* matchingLayer::open(int room) {
    return gameManager()._pCurLayer->add(create(room), zorder::kFront);
}

matchingLayer* matchingLayer::create(int room) {
    return engine::create<matchingLayer>(room);
}

bool matchingLayer::init(int room) {
    _nRoom = room;
    const Size window = gameManager()._sWinSize;
    setSize(window);
    add(ColorBox::create(window, palette::kDark.withAlpha(kDimOpacity)));
    add(makeTouchBlocker(window), zorder::kFace);
    addCard();
    placeButton(this, spriteButton::create("btn_close"),
                {.at = {window.width - 100, window.height - 100}, .z = zorder::kRaised}, [this] { close(); });
    shrinkToWidth(add(makeLabel(localized("MSG_SEARCH_OP"), {.size = 46, .color = palette::kLightText}),
                      window.center() - Point(0, 20), zorder::kContent),
                  width() - kLineMargins);
    _pContent = add(Node::create(), window.center() - Point(0, 180), zorder::kContent);
    makeOverMsg();

    // A friend room is used as the band itself; a negative room takes its band from the game
    // manager.
    _nBand = room < 0 ? gameManager().getOnlineRoomNo() : room;
    startQuickMatch();
    uiIndicator::start(false)->setPosition(window.center() + Point(0, 80));
    return true;
}

// The menu's own texts would show through those of the search.
void matchingLayer::addCard() {
    const Size size(width() - 16, kCardHeight);
    const Placement middle{.at = center() - Point(0, kCardDrop), .anchor = anchor::kCenter};
    place(makeRoundBox(size, palette::kDark), middle);
    place(makeGoldEdge(size), middle);
}

// Leaves the match before removing the overlay; onRemoved then ends the timers and the indicator.
void matchingLayer::close() {
    playFx(FX_CLICK);
    gameCenterMpSvr::getInstance()->LeaveGame();
    removeFromParent();
}

void matchingLayer::onRemoved() {
    // An overlay that is no longer the live one must not stop the indicator and timers, since they
    // may belong to its successor. The check comes before the base class has its turn.
    if (_this == this) {
        uiIndicator::stop();
        stopWaiting();
    }
    LiveInstance::onRemoved();
}

// Stops the timers and also revokes the guard, so that a callback from an earlier wait has no
// effect on the next one.
void matchingLayer::stopWaiting() {
    zumbraTimer::stopTimer(kJoinTimer);
    zumbraTimer::stopTimer(kWidenTimer);
    _wait.revoke();
}

void matchingLayer::startQuickMatch() {
    // Bands and friend rooms share one row of keys, each shifted by 10: band 4 asks for key 14,
    // friend room 1005 for key 1015.
    gameCenterMpSvr::getInstance()->QuickMatch(true, static_cast<unsigned>(_nBand + kFirstRoomKey));
    // The controller reports a room only once an opponent is in it, and a lonely search must move on too.
    OnJoined();
}

// Each call drops the wait so far and, in a quick match, starts a full 7 seconds anew.
void matchingLayer::OnJoined() {
    stopWaiting();
    if (_nRoom >= 0) return;
    zumbraTimer::startTimer(kWidenTimer, kWidenSeconds, false, _wait.guard([this] {
        // The overlay outlasts the start of the game by a frame.
        if (!gameScene::_this) nextQuickMatch();
    }));
}

void matchingLayer::nextQuickMatch() {
    // Moves one step towards the middle band and stays there: 2 goes to 3 and 4, 6 goes to 5 and
    // 4. At 4 the sum is zero, and the search is simply repeated in the same band.
    _nBand += (_nBand < kMiddleBand) - (_nBand > kMiddleBand);
    startQuickMatch();
}

void matchingLayer::makeOverMsg() {
    _pContent->removeChildren();
    GameManager& game = gameManager();
    // The first three searches show the hints in order. The step is saved at once, so the row
    // continues after a restart; later searches mostly show puzzles, and otherwise a random hint.
    if (game.MatchingMsgStep < kHintCount) {
        showHint(game.MatchingMsgStep++);
        game.saveAllData();
    } else if (Random::below(100) < kPuzzlePercent) {
        showPuzzle();
    } else {
        showHint(Random::below(kHintCount));
    }
}

void matchingLayer::showHint(int number) {
    _pContent->add(makeLabel(localized(FORMAT_STR64("HELP_MSG_%d", number)),
                             {.size = 32, .color = palette::kLightText, .width = width() - kTextMargins}));
}

// Leaves the content empty if no opening can be loaded or the book knows no win for it.
void matchingLayer::showPuzzle() {
    const std::optional<kivoBoard> board = pickOpening();
    if (!board) return;
    const boardDBData::Results wins = bookWinsOf(*board);
    if (wins.empty()) return;

    const bool black = board->getTurn() == KIVO::DOL_BLACK;
    badukBoard* const view =
        _pContent->add(clippingBoard::create({190, 190}, board->getGiboData()))->getBoardView();
    // Every winning move is marked, in the hint colour of the side to move.
    for (const kivoFinishedPos& win : wins) {
        view->putDolHidden(win.pos, black ? KIVO::DOL_BLACK_HINT : KIVO::DOL_WHITE_HINT, true);
    }
    // The winning move counts too: a board with 12 stones is captioned with 13.
    const std::string caption =
        StrUtil::format("%s %s", localized(black ? "Black" : "White"),
                        localized("%dSteps Invincible", board->getDolCnt() + 1).c_str());
    shrinkToWidth(_pContent->add(makeLabel(caption, {.size = 40, .color = palette::kLightText}), {0, -116}),
                  width() - kLineMargins);
}
