// The end of a game: the result, the stored record, the banner, the reward and the buttons.

#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/data/moreDataMgr.h"
#include "game/overlays/rankUpAniLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spCoin.h"
#include "ui_toolkit/display/spGameFinishAni.h"
#include "ui_toolkit/label/Labels.h"

using namespace GAMERESULT;
namespace act = engine::act;

namespace {

constexpr float kZoomOutSeconds = 0.2f;
constexpr int kRatingLabelTag = 99999;
constexpr engine::Point kRatingLabelOffset{0, -70};
constexpr engine::Color kRatingLossColor{253, 74, 56};
constexpr float kRatingRimWidth = 6;
// Ratings are whole numbers of tenths: a change of 153 is written as +15.3, and one of -80 as
// -8.0.
constexpr int kTenthsPerPoint = 10;
constexpr int kMinReward = 1;
constexpr int kMaxReward = 50;

TRESULT opponentsResult(TRESULT mine) {
    // A draw or a cancelled game is the same for both sides.
    return mine == TRESULT_WIN ? TRESULT_LOSE : mine == TRESULT_LOSE ? TRESULT_WIN : mine;
}

TSOUND_ID soundOf(TRESULT result) {
    return result == TRESULT_WIN ? FX_GAME_WIN : result == TRESULT_LOSE ? FX_GAME_LOSE : FX_GAME_CANCEL;
}

LabelEx* makeRatingLabel(int change) {
    const std::string amount = StrUtil::format(" %+.1f", static_cast<double>(change) / kTenthsPerPoint);
    LabelEx* label =
        makeLabel(localized("Rating") + amount,
                  {.size = 36, .color = change > 0 ? palette::kGreen : kRatingLossColor, .shadow = {1, -1}});
    // Without a rim the thin green or red letters are lost over the white stones.
    label->setOutline(palette::kDark, kRatingRimWidth);
    return label;
}

void floatAway(engine::Node* node) {
    // The fade has to reach the node's children too, or they would stay fully visible until
    // removal.
    node->setCascadesOpacity(true);
    node->run(act::moveBy(0.6, {0, 100}));
    // This runs alongside the movement and takes 0.5 seconds, so the node is removed shortly
    // before its 0.6 seconds of rising are over.
    node->run({act::delay(0.3), act::fadeOut(0.2), act::removeSelf()});
}

}  // namespace

void gameScene::endAsDraw() {
    if (isGameOver()) return;
    // A draw has no winner, but the field must leave NO_WINNER, or endByAbsence() would take the
    // game for one still running. The result itself is passed separately as a draw.
    gameManager()._nWinDolType = gameManager()._nMyDolType;
    gameOverWithMyResult(TRESULT_DRAW);
}

void gameScene::endByDefault(TRESULT result) {
    GameManager& manager = gameManager();
    // Call this only while the game runs: the winner is written before gameOverWithMyResult() can
    // refuse a second result. Anything but a win, a cancelled game included, names the opponent's
    // colour.
    manager._nWinDolType = result == TRESULT_WIN ? manager._nMyDolType : opponentOf(manager._nMyDolType);
    gameOverWithMyResult(_pArea->getDolCnt() == 0 ? TRESULT_CANCEL : result);
}

void gameScene::gameOverWithMyResult(TRESULT result) {
    if (isGameOver()) return;
    // Set before the rest, so that any further call made from the steps below returns at once, and
    // storeRecord() can read it.
    _nMyResult = result;
    withdrawDrawAnswer();
    dismiss(_pMenu);
    _pArea->setTouchEnabled(false);
    _pArea->stopAiThink();
    _pArea->showOrderNum(true);
    _pArea->showBlackX(true);
    _pArea->setZoomScaleInDuration(GameManager::MIN_BOARD_SCALE, kZoomOutSeconds);

    // The record, and each side's change, keep the ratings from before the panels change them.
    if (result != TRESULT_CANCEL && isMatch()) storeRecord();
    const panelUser::SRATINGS before = panelUser::SRATINGS::now();
    // The bottom panel must have its result before the animation is shown, because the rating
    // label there reads the change from this panel. Both panels get the same earlier ratings, so
    // neither reckons with a value the other has already changed.
    _pBottomPanel->setResult(result, before);
    showResultAnimation(result);
    playFx(soundOf(result));
    _pTopPanel->setResult(opponentsResult(result), before);
    // Negative steps hide the forced-win notice, which would otherwise stay under the result.
    setFinishInfo(-1, KIVO::DOL_INVALID, -1);
}

void gameScene::storeRecord() const {
    const GameManager& manager = gameManager();
    const panelUser::SPLAYER opponent = _pTopPanel->getPlayer();
    SGIBO_RECORD record;
    record.mb = manager._nMyDolType == KIVO::DOL_BLACK;
    record.on = opponent.name;
    record.occ = opponent.country;
    record.mr = manager.MyOnlineGameData.rating;
    record.ort = _nMyResult;
    record.od = _pArea->getGiboData();
    // The two kinds differ in where the opponent's rating comes from: the data received for an
    // online opponent, or the table entry of the computer's level. They also go to separate lists.
    if (_nGameType == TGAME_ONLINE) {
        record.oau = opponent.imgUrl;
        record.or_ = gameCenterMpSvr::getInstance()->_opGameData.rating;
        moreDataMgr::getInstance()->addGameResultOnline(record, true);
    } else {
        record.ail = manager._nGameAiLevel;
        record.or_ = getAiLevelInfo(record.ail).aiRating;
        moreDataMgr::getInstance()->addGameResultAI(record, true);
    }
}

void gameScene::showResultAnimation(TRESULT result) {
    const engine::Point middle = getPlayArea().center();
    add(spGameFinishAni::create(result), middle, zorder::kFront)->startAnimation();
    if (const int change = _pBottomPanel->getRatingChange(); change != 0) {
        // The tag is how resultAnimationFinished() finds the label again; without a rating change
        // there is no label to find.
        add(makeRatingLabel(change), middle + kRatingLabelOffset, zorder::kFront)->setTag(kRatingLabelTag);
    }
}

void gameScene::resultAnimationFinished() {
    if (!isGameOver()) return;
    _pBottomPanel->showResultSp(TRESULT_NONE);
    _pTopPanel->showResultSp(TRESULT_NONE);
    showResultButton();
    if (Node* label = childWithTag(kRatingLabelTag)) floatAway(label);
    if (_nMyResult != TRESULT_CANCEL) awardPoints();
}

void gameScene::awardPoints() {
    // The change is cut to whole points and then held between the limits: 153 gives 15, 900 gives
    // 50, and a loss of 80 gives -8, which is raised to 1. So a lost or drawn game still earns
    // something.
    const int reward = std::clamp(_pBottomPanel->getRatingChange() / kTenthsPerPoint, kMinReward, kMaxReward);
    gameManager().itemPoint += reward;
    // The points are saved before the coin appears, so they do not depend on the animation running
    // to its end.
    gameManager().saveAllData();

    spCoin* coin =
        place(spCoin::create(reward),
              {.at = getPlayArea().center(), .z = zorder::kFront, .anchor = engine::anchor::kCenter});
    coin->addPlus();
    floatAway(coin);
}

void gameScene::showResultButton() {
    // The buttons may be up already when the animation ends, if the opponent left during it.
    if (_pResultButtons) return;
    dismiss(_pMenu);
    _pResultButtons = add(resultBtnLayer::create(), Z_OVERLAY);
}

void gameScene::showRankingUp(int from, int to) {
    add(rankUpAniLayer::create(from, to), zorder::kFront);
}
