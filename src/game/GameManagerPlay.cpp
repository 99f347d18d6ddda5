// Starting games, and choosing who and what is played next.

#include <algorithm>

#include "_common/localization/LocalizeManager.h"
#include "_common/text/NumberText.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/GameManager.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "online/services/firebaseManager.h"

namespace {

constexpr int kStrongestLevel = AI_LEVEL_COUNT - 1;
// Stands for level 0, and also for a level number outside the table's range.
constexpr int kFirstLevelAvatar = 23;
/// The avatars of the levels from the second on.
constexpr std::array AI_AVATA_TABLE{46, 24, 32, 10, 35, 42};

/// The quiz after `current`, for a player who walks through about 80 to 400 of them, by their success.
int nextQuizInWalk(int current, int quizCount, int failures) {
    // With 2000 quizzes the stride is 5: a player without failures moves on by at least 25, one
    // with four or more failures by at least 5, plus a random part that keeps players from all
    // meeting the same quizzes. The outer max matters below 400 quizzes, where the division gives
    // 0 and the walk would stand still.
    const int stride = std::max(quizCount / 400, 1);
    return current + engine::Random::below(std::min(stride, 20)) + std::max(5 - failures, 1) * stride;
}

/// Any quiz but `current`, unless it is the only one.
int randomOtherQuiz(int current, int quizCount) {
    int number = 0;
    // Draws again until the number differs. The second condition ends the loop when there is a
    // single quiz, which would otherwise repeat forever.
    do {
        number = engine::Random::between(1, quizCount);
    } while (number == current && quizCount > 1);
    return number;
}

}  // namespace

// Sets the state that the new scene works from, so all of it must be in place before createScene
// is called. A type without a case returns false and shows no scene.
bool GameManager::startGame(TGAME_TYPE type) {
    _nGameType = type;
    // Cleared first because not every case sets them: a replay has no computer level, and the
    // marks of the previous game must not carry over.
    _nShowBlackXFlag = 0;
    _nGameAiLevel = 0;
    switch (type) {
        case TGAME_AI:
            _bShowOrderNum = ShowOrderNumInGame;
            _nGameAiLevel = AiLevel;
            takeColourAgainstComputer();
            sendAnalyticsAIGame();
            break;
        case TGAME_ONLINE:
            _bShowOrderNum = ShowOrderNumInGame;
            takeColour(!gameCenterMpSvr::getInstance()->_bPlayWhite);
            sendAnalyticsOnline();
            break;
        case TGAME_FREE_BOARD:
            _bShowOrderNum = ShowOrderNumInFreeBoard;
            _nShowBlackXFlag = MARK_ON_BLACK_TURN | MARK_ON_WHITE_TURN;
            // The free board and the quiz work with the top level, whatever level the player has
            // selected in the menu.
            _nGameAiLevel = kStrongestLevel;
            break;
        case TGAME_QUIZ:
            _bShowOrderNum = true;
            _nQuizFailCnt = 0;
            _nShowBlackXFlag = MARK_ON_BLACK_TURN;
            _nGameAiLevel = kStrongestLevel;
            // Black moves first, so an even number of stones means Black is to move: with 6 stones
            // the player gets Black, with 7 White.
            _nMyDolType = _sQuizData.dcnt % 2 == 0 ? KIVO::DOL_BLACK : KIVO::DOL_WHITE;
            sendAnalyticsQuiz();
            break;
        case TGAME_VIEW:
        case TGAME_WATCH:
            _bShowOrderNum = ShowOrderNumInGibo;
            _nShowBlackXFlag = MARK_ON_BLACK_TURN;
            type == TGAME_VIEW ? sendAnalyticsView() : sendAnalyticsWatch();
            break;
        default: return false;
    }
    engine::director().show(gameScene::createScene());
    return true;
}

// The first request merely returns 1. From the second on, the new game starts and the count is
// returned; a kind of game without rematches gives 0 instead.
int GameManager::requestRematch() {
    const int requests = ++_nRematchCnt;
    if (requests <= 1) return 1;

    switch (_nGameType) {
        // Online the colours swap. Against the computer the colour is worked out afresh from the
        // record, so it may stay the same.
        case TGAME_ONLINE: takeColour(_nMyDolType != KIVO::DOL_BLACK); break;
        case TGAME_AI: takeColourAgainstComputer(); break;
        default: return 0;
    }
    _bShowOrderNum = ShowOrderNumInGame;
    // The next scene hides the banner in its turn, so it must find it wanted and the old scene must not show
    // it.
    if (gameScene::_this && gameScene::_this->takeBannerHidden()) {
        firebaseManager::getInstance()->setBannerWanted(true);
    }
    engine::director().show(gameScene::createScene());
    return requests;
}

void GameManager::takeColour(bool black) {
    _nMyDolType = black ? KIVO::DOL_BLACK : KIVO::DOL_WHITE;
    // A player with White gets no marks at all, not even on Black's turn.
    _nShowBlackXFlag = black ? MARK_ON_BLACK_TURN : 0;
}

void GameManager::takeColourAgainstComputer() {
    // A value of 0 gives White; Black needs a negative one.
    takeColour(aiGameData[AiLevel].getBlackMoreForWhite() < 0);
}

bool GameManager::isOpExists() const {
    return _nGameType != TGAME_ONLINE || !gameCenterMpSvr::getInstance()->_opInfo.id.empty();
}

int GameManager::getOnlineRoomNo() const {
    constexpr int kTopBand = 7;
    // The cast comes before the subtraction, so that a rating below 10000 goes negative and ends
    // in band 0 instead of wrapping round. A band spans 2000 points: 23500 gives (23 - 10) / 2 =
    // 6, and 24000 gives 7, the highest.
    return std::clamp((static_cast<int>(MyOnlineGameData.rating / 1000) - 10) / 2, 0, kTopBand);
}

std::string GameManager::getAINickName(int level) const {
    return localized(FORMAT_STR64("AI_NICKNAME_%02d", levelOrSelected(level)));
}

std::string GameManager::getAIAvataImgUrl(int level) const {
    level = levelOrSelected(level);
    // The table starts at level 1, hence the shift by one. It needs an entry for each level up to
    // kStrongestLevel when levels are added.
    return INT2STR(level >= 1 && level <= kStrongestLevel ? AI_AVATA_TABLE[level - 1] : kFirstLevelAvatar);
}

// Hands out the live record, not a copy, so changes through the pointer reach the saved data.
// Callers must expect null: the computer keeps no record of its own, and other kinds of game have
// none.
userGameData* GameManager::getGameResultStatusData(bool mine, bool byMenuTab) {
    // The first two tabs are numbered like the kinds of game that they start.
    switch (byMenuTab ? MainTabIdx.load() : _nGameType.load()) {
        case TGAME_AI: return mine ? &aiGameData[AiLevel] : nullptr;
        case TGAME_ONLINE: return mine ? &MyOnlineGameData : &gameCenterMpSvr::getInstance()->_opGameData;
        default: return nullptr;
    }
}

bool GameManager::getNextQuizData() {
    constexpr int kMaxDraws = 200;
    const auto type = static_cast<_TQUIZTYPE>(_nQuizType.load());
    const int quizCount = _nQuizMaxNo[type];
    // Works on a copy, so that the current quiz stays untouched if no draw succeeds.
    SQUIZ_DATA quiz = _sQuizData;
    bool pastLast = quizMaxOver[type];

    for (int draw = 0; draw < kMaxDraws && quizCount > 0; ++draw) {
        const int walked = pastLast ? 0 : nextQuizInWalk(quiz.no, quizCount, _nQuizFailCnt);
        // Once the walk passes the last quiz it stays over, and numbers are drawn at random. With
        // 100 quizzes, from number 98 and without failures, 98 + 5 already exceeds 100.
        pastLast = pastLast || walked > quizCount;
        quiz.no = pastLast ? randomOtherQuiz(quiz.no, quizCount) : walked;
        // A number that the database cannot deliver costs one of the draws; the limit keeps gaps
        // from holding up the game.
        if (!kivoQuizDB::getInstance()->getQuizData(type, quiz)) continue;

        _sQuizData = quiz;
        // Saved with the number, so that the player stays in the random phase after a restart.
        quizMaxOver[type] = pastLast;
        quizCurNo[type] = static_cast<unsigned>(quiz.no);
        saveAllData();
        return true;
    }
    return false;
}

void GameManager::readQuizMaxNo() {
    _bQuizMaxNoRead = true;
    for (const _TQUIZTYPE type : {QUIZ_VCT, QUIZ_VCF, QUIZ_IVC}) {
        const std::optional<int> count = kivoQuizDB::getInstance()->findQuizMaxNo(type);
        // One missing count makes the whole reading incomplete, yet the remaining kinds are still
        // read, and a missing one keeps its former count.
        _bQuizMaxNoRead = _bQuizMaxNoRead && count.has_value();
        _nQuizMaxNo[type] = count.value_or(_nQuizMaxNo[type]);
    }
}

void GameManager::sendAnalyticsAIGame() const {
    sendScreenView(FORMAT_STR64("GAME_AI_%02d", AiLevel + 1));
}

void GameManager::sendAnalyticsQuiz() const {
    // Indexed by quiz type, so the order must follow the values of the enumeration.
    constexpr std::array kScreens{"QUIZ_VCT", "QUIZ_VCF", "QUIZ_IVC"};
    const int type = _nQuizType;
    if (type >= 0 && type < QUIZ_TYPE_COUNT) sendScreenView(kScreens[type]);
}

void GameManager::sendAnalyticsOnline() {
    sendScreenView("GAME_ONLINE");
}

void GameManager::sendAnalyticsWatch() {
    sendScreenView("GAME_WATCH");
}

void GameManager::sendAnalyticsView() {
    sendScreenView("GAME_VIEW");
}
