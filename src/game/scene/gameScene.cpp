// Building the game scene.

#include "game/scene/gameScene.h"

#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/board/QuizPosition.h"
#include "game/board/badukBoard.h"
#include "game/board/gameArea.h"
#include "game/data/moreDataMgr.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/messageLayer.h"
#include "game/panels/panelUser.h"
#include "online/api/commonSvrMgr.h"
#include "online/services/firebaseManager.h"
#include "screens/quiz/quizStartLayer.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace anchor = engine::anchor;

namespace {

/// How far below the top of the play area the forced-win notice stands.
constexpr float kFinishLabelDrop = 210;

// One row per game type. addPanels picks the row by using the type as an index, so the rows must
// stand in the order of the enum's values.
struct SPanelKinds {
    panelUser::TPANEL_TYPE bottom;
    panelUser::TPANEL_TYPE top;
};

/// By `TGAME_TYPE`.
constexpr std::array<SPanelKinds, TGAME_QUIZ + 1> kPanelKinds{{
    {panelUser::PANEL_MY_PLAYER, panelUser::PANEL_AI_OPPONENT},
    {panelUser::PANEL_MY_PLAYER, panelUser::PANEL_ONLINE_OPPONENT},
    {panelUser::PANEL_REPLAY_CONTROL, panelUser::PANEL_RECORD_TITLE},
    {panelUser::PANEL_REPLAY_CONTROL, panelUser::PANEL_WATCH_TITLE},
    {panelUser::PANEL_FREE_BOARD_CONTROL, panelUser::PANEL_FREE_BOARD_TITLE},
    {panelUser::PANEL_QUIZ_CONTROL, panelUser::PANEL_QUIZ_TITLE},
}};

/// The moves that the game begins with; none for a record or a watched game that is not in its list.
std::string openingRecord(TGAME_TYPE type) {
    // A quiz whose hash yields no board falls through to the empty record at the end, as a viewed
    // or watched game without a selection does.
    if (type == TGAME_QUIZ) {
        if (const auto board = turnedAtRandom(gameManager()._sQuizData.hash)) return board->getGiboData();
    } else if (type == TGAME_VIEW) {
        if (const SGIBO_RECORD* record = moreDataMgr::getInstance()->getSelectedGibo()) return record->od;
    } else if (type == TGAME_WATCH) {
        if (const SONLINE_GAME* game = commonSvrMgr::getInstance()->getSelectedGame()) return game->moves;
    }
    // Games against the computer, online games and the free board get here too, and so begin on an
    // empty board.
    return {};
}

}  // namespace

engine::Scene* gameScene::createScene() {
    return engine::Scene::holding(create(), "gameScene");
}

gameScene* gameScene::create() {
    return engine::create<gameScene>();
}

// Shows the banner again only if this scene hid it and nobody has taken over that duty through
// takeBannerHidden(). The manager is peeked at and checked for null, as there may be none by the
// time the scene goes.
gameScene::~gameScene() {
    firebaseManager* ads = firebaseManager::peekInstance();
    if (_bBannerHidden && ads) ads->showBannerAds(true);
}

// The order matters. The game type comes first because nearly every later step reads it, and the
// banner is settled before anything asks getPlayArea() for its size. The board must exist before
// introduceGame(), which may read it or start the game at once.
bool gameScene::init() {
    if (!_baseSceneLayer::init()) return false;
    _nGameType = gameManager()._nGameType;
    resetGameState();
    hideBannerIfOnline();
    addBackground();
    addBoardArea();
    addPanels();
    addNotices();
    if (_nGameType == TGAME_FREE_BOARD) makeTestButton();
    introduceGame();
    return true;
}

engine::Rect gameScene::getPlayArea() {
    const GameManager& manager = gameManager();
    // This is static, so it goes by the live scene, if there is one. With the banner hidden the
    // area starts at the window's origin; otherwise it starts at the banner's height and has the
    // visible size.
    if (_this && _this->_bBannerHidden) return {{}, manager._sWinSize};
    return {{0, manager.getBannerHeight()}, manager._sVisibleSize};
}

bool gameScene::takeBannerHidden() {
    // Clearing the flag while reading it keeps the destructor from showing the banner a second
    // time, or too early for the caller.
    return std::exchange(_bBannerHidden, false);
}

void gameScene::resetGameState() const {
    // The game that this one replaces lives until the next frame, and its replies must not reach this one.
    if (gameArea::_this) gameArea::_this->stopAiThink();
    kivoNodeHashMgr::getInstance()->clearInBackground();

    GameManager& manager = gameManager();
    manager._bAiThinking = false;
    manager._nGiboReportState = GameManager::REPORT_NONE;
    manager._nRematchCnt = 0;
    manager._nWinDolType = PlayState::NO_WINNER;
    // Stones of the quiz position are not the player's moves. Progress is counted from this
    // number: with 9 preset stones and 12 on the board, 3 have been played.
    manager._nPresetDolCnt = _nGameType == TGAME_QUIZ ? manager._sQuizData.dcnt : 0;
    manager._nQuizOverStep = 0;
}

void gameScene::hideBannerIfOnline() {
    firebaseManager& ads = *firebaseManager::getInstance();
    // The flag is set only when a wanted banner is really being hidden, so the destructor cannot
    // bring up a banner that was not wanted before.
    _bBannerHidden = _nGameType == TGAME_ONLINE && ads.isBannerWanted();
    if (_bBannerHidden) ads.showBannerAds(false);
}

void gameScene::addBackground() {
    const engine::Size window = gameManager()._sWinSize;
    auto* back = place(engine::Sprite::create("main_back"), {.anchor = anchor::kBottomLeft});
    const float across = window.width / back->width();
    // The width is fitted exactly, and the height is stretched only where that scale would leave a
    // gap. A 700 by 1000 picture in a 1400 by 2400 window gets 2 across and 2.4 upwards; in a
    // window 1800 high it keeps 2 and runs over the top edge.
    back->setScale({across, std::max(across, window.height / back->height())});
}

void gameScene::addBoardArea() {
    GameManager& manager = gameManager();
    // The effect is off just while the area is created with its opening record, and on again for
    // the stones put afterwards.
    manager._bPutDolEffect = false;
    _pArea = add(gameArea::create(openingRecord(_nGameType)), Z_AREA);
    manager._bPutDolEffect = true;
    _pArea->setCenterPos(getPlayArea().center());
}

void gameScene::addPanels() {
    const engine::Rect area = getPlayArea();
    const SPanelKinds kinds = kPanelKinds[_nGameType];
    _pBottomPanel = place(panelUser::create(kinds.bottom, false),
                          {.at = area.origin(), .z = Z_PANEL, .anchor = anchor::kBottomLeft});
    _pTopPanel = place(panelUser::create(kinds.top, true),
                       {.at = {0, area.top()}, .z = Z_PANEL, .anchor = anchor::kTopLeft});
}

void gameScene::addNotices() {
    const engine::Rect area = getPlayArea();
    _pMessage = add(messageLayer::create(), Z_OVERLAY);
    _pFinishLabel = place(
        makeLabel("", {.size = 40}),
        {.at = {area.center().x, area.top() - kFinishLabelDrop}, .z = Z_FINISH_LABEL, .visible = false});
}

void gameScene::introduceGame() {
    // A match only gets its opening animation here, and gameStart() is not called yet; the kinds
    // below that are neither match nor quiz start at once.
    if (isMatch()) {
        add(gameStartAniLayer::create(), zorder::kFront);
    } else if (_nGameType == TGAME_QUIZ) {
        if (gameManager()._nQuizType == QUIZ_IVC) {
            // judgeQuiz() looks up the last stone in this set, so it has to be filled from the
            // opening position, before the player adds a stone.
            for (const kivoFinishedPos& win : bookWinsOf(getBoard())) _setQuizWinPos.insert(win.pos);
        }
        quizStartLayer::create();
    } else {
        gameStart();
    }
}

const kivoBoard& gameScene::getBoard() const {
    return _pArea->getBoardView()->getBoard();
}
