#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "_common/json/JsonFwd.h"
#include "board_ai/AiLevel.h"
#include "board_ai/PlayState.h"
#include "board_ai/board/Pos.h"
#include "board_ai/books/kivoQuizDB.h"
#include "engine/core/Lifetime.h"
#include "game/Languages.h"
#include "game/data/userGameData.h"
#include "game/toast/toastMgr.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/display/GameResultKind.h"

/// The hub of the game: the player's saved data and the description of the game in play. Screens read and
/// write its fields directly, and whoever changes a saved one calls saveAllData(). Main thread only, but for
/// the fields of PlayState.
class GameManager final : public PlayState, public UiContext, public Singleton<GameManager> {
public:
    using Completion = std::function<void(bool)>;

    static constexpr double MIN_BOARD_SCALE = 1.0;
    static constexpr double MAX_BOARD_SCALE = 1.8;
    static constexpr double DEFAULT_BOARD_SCALE = 1.4;
    /// As a level: the one selected in the menu.
    static constexpr int SELECTED_LEVEL = -1;

    /// Bits of `_nShowBlackXFlag`: on whose turn black's forbidden points are marked.
    enum : int { MARK_ON_BLACK_TURN = 1, MARK_ON_WHITE_TURN = 2 };
    /// Values of `_nGiboReportState`: whether the computer has seen a forced win, and let it slip.
    enum : int { REPORT_NONE, REPORT_WIN_SEEN, REPORT_SENT };

    /// Starts the services, which load the save files into this object, and then calls init().
    GameManager();
    ~GameManager() override;

    // Starting games.

    /// Chooses colour, level and marks and shows a new game scene; false for an unknown kind.
    bool startGame(TGAME_TYPE type);
    /// The first request of a game is only counted; the second starts the rematch. Answers the number of
    /// requests, or 0 for a second request in a kind of game that has no rematch.
    int requestRematch();
    /// False when the opponent of an online game has gone.
    bool isOpExists() const;
    /// The rating band, 0 to 7, in which a quick match begins.
    int getOnlineRoomNo() const;
    std::string getAINickName(int level = SELECTED_LEVEL) const;
    /// The number of the level's avatar, as text.
    std::string getAIAvataImgUrl(int level = SELECTED_LEVEL) const;
    /// The statistics that belong to the menu's tab, or to the kind of game; null where it has none.
    userGameData* getGameResultStatusData(bool mine, bool byMenuTab);

    // Quizzes.

    /// Moves on to another quiz of the current type: further the fewer tries the last one took. False,
    /// changing nothing, when none can be read.
    bool getNextQuizData();
    /// Fills `_nQuizMaxNo` from the quiz database. A count that another program's lock on the file keeps
    /// from being read stays as it was, and is read again at the next data check.
    void readQuizMaxNo();
    /// Whether the last reading found every count.
    bool hasQuizMaxNo() const { return _bQuizMaxNoRead; }

    // The save file.

    void saveAllData();
    void writeJsonData(JsonWriter& writer) const;
    void resetLoadedJsonData(const JsonValue& data);

    // Language.

    /// Selects an entry of `_g_LanguageList`; 1 when that changed the selection, else 0.
    int selectUserLanguage(const std::string& code);
    /// The code of the language that the selection amounts to.
    std::string getCurLanguageStr() const;

    // Ratings, which are kept in tenths of the points shown.

    /// The score that a player rated `mine` can expect against one rated `other`.
    static double getWinRate(int mine, int other);
    /// The change of the rating `mine` by a win (outcome > 0), a draw (0) or a loss (< 0).
    static int getAddRate(int outcome, int mine, int other);
    static std::string getRatingStr(int rating);
    static std::string getGradeStr(unsigned rating);
    static std::string getResultStr(const GameResult& result);
    std::string getAIGradeStr(int level = SELECTED_LEVEL) const;
    std::string getAIRatingStr() const;
    std::string getMyRatingStr() const;
    std::string getMyGradeStr() const;
    static std::string getOtherRatingStr();
    static std::string getOtherGradeStr();

    // Servers and platform services. A failure changes nothing and shows nothing.

    /// Registers a new player with the game server, or fetches a known one's rating and rank.
    void svrInit();
    /// Sends the game-services profile to the game server if it has not got it yet.
    void getUserRankInfo();
    void sendUserInfo(bool resetScore);
    /// Reports the rating to the leaderboard and the game server, and celebrates a better rank.
    void sendScoreRating();
    /// Signs in when forced to, or when the player has been signed in before.
    void connectGameCenter(bool force, Completion done);
    /// Offers a full-screen advertisement; `done` runs when it has closed, or at once when none is shown.
    bool showFullAds(Completion done, bool subCheck);
    /// Shares a picture; an empty text stands for the game's description.
    void realShare(const std::string& imagePath, const std::string& text);
    static void sendScreenView(const std::string& screen);

    // UiContext.

    float getBannerHeight() const override;
    void showIndicator(engine::Node* layer) override;
    void hideIndicator(engine::Node* layer) override;
    void resultAnimationFinished() override;

    // Saved, as are `MainTabIdx` and the item counts.

    /// The player's id at the game server, and only credential.
    std::string UUID;
    bool UpdateGCUserID = false;
    bool ConGameCenter = false;
    std::string _strLang;
    bool FirstShowHelpPopup = false;
    int MatchingMsgStep = 0;
    int AiLevel = AI_LEVEL_COUNT - 1;
    bool ShowOrderNumInGame = false;
    bool ShowOrderNumInFreeBoard = true;
    bool ShowOrderNumInGibo = true;
    double BoardScale = DEFAULT_BOARD_SCALE;
    std::array<unsigned, QUIZ_TYPE_COUNT> quizSolved{};
    std::array<unsigned, QUIZ_TYPE_COUNT> quizTry{};
    std::array<unsigned, QUIZ_TYPE_COUNT> quizCurNo{};
    /// The walk has passed the last quiz, and draws at random from then on.
    std::array<bool, QUIZ_TYPE_COUNT> quizMaxOver{};
    userGameData MyOnlineGameData;
    std::array<userGameData, AI_LEVEL_COUNT> aiGameData;

    // This run.

    float _fTopMargin = 0;
    /// The saved language, waiting to be selected when the text tables are ready.
    std::string _strLoadedLang{AUTO_LANGUAGE};
    std::string _strDataVersion = "0.0";
    bool _bGcUserInfoChanged = false;
    bool _bQuizDataLoaded = false;
    std::array<int, QUIZ_TYPE_COUNT> _nQuizMaxNo{};
    bool _bQuizMaxNoRead = false;
    toastMgr _toastMgr;

    // The game in play, or the last one.

    KIVO::TDOLTYPE _nMyDolType = KIVO::DOL_BLACK;
    bool _bShowOrderNum = false;
    int _nShowBlackXFlag = 0;
    bool _bAiThinking = false;
    int _nRematchCnt = 0;
    int _nGiboReportState = REPORT_NONE;
    SQUIZ_DATA _sQuizData;
    int _nQuizFailCnt = 0;
    /// Stones that the quiz put on the board; they carry no number and cannot be taken back.
    int _nPresetDolCnt = 0;
    /// Moves by which a win that was found exceeds the quiz's limit.
    int _nQuizOverStep = 0;
    /// The record being replayed, counted from the oldest.
    int _nGiboIdx = 0;
    /// The moves being replayed or watched.
    std::vector<KIVO::POS> _vecViewGibo;
    /// The stone count just after the viewer's first stone of a variation; -1 outside one.
    int _nBranchDolCnt = -1;

private:
    bool init();
    int levelOrSelected(int level) const { return level < 0 ? AiLevel : level; }
    void takeColour(bool black);
    void takeColourAgainstComputer();
    void sendAnalyticsAIGame() const;
    void sendAnalyticsQuiz() const;
    static void sendAnalyticsOnline();
    static void sendAnalyticsWatch();
    static void sendAnalyticsView();
    void readQuizProgress(const JsonValue& data);
    void readStatistics(const JsonValue& data);
    void profileChanged();
    void rankChanged(int newRank);

    std::string _strAppliedLang;
    Completion _fnFullAdsCallback;
    engine::Lifetime _lifetime;
};

/// Short for *GameManager::getInstance().
GameManager& gameManager();
