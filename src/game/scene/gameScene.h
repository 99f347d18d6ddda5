#pragma once

#include <set>

#include "board_ai/PlayState.h"
#include "board_ai/board/Pos.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/display/GameResultKind.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

class LabelEx;
class gameArea;
class kivoBoard;
class messageLayer;
class panelUser;
class resultBtnLayer;
struct SONLINE_GAME;

/// The screen of every kind of game: the board between two panels, and what lies over them. It decides when a
/// game is over, and ends it once.
class gameScene : public LiveInstance<gameScene, _baseSceneLayer> {
public:
    /// The moves that must pass before a draw may be offered, or offered again.
    static constexpr int DRAW_OFFER_INTERVAL = 6;
    /// A game without a winner is drawn at this many stones.
    static constexpr int DRAW_DOL_CNT = 150;

    /// Builds the game that the game manager describes.
    static engine::Scene* createScene();
    static gameScene* create();
    ~gameScene() override;
    bool init() override;

    /// The part of the window that the game has: above the banner, or all of it while the banner is hidden.
    static engine::Rect getPlayArea();
    bool isBannerHidden() const { return _bBannerHidden; }
    /// Answers whether this scene hid the banner, and leaves showing it again to the caller.
    bool takeBannerHidden();

    gameArea* getGameArea() const { return _pArea; }
    panelUser* getBottomPanel() const { return _pBottomPanel; }
    panelUser* getTopPanel() const { return _pTopPanel; }
    messageLayer* getMessageLayer() const { return _pMessage; }
    /// `TRESULT_NONE` while the game runs.
    GAMERESULT::TRESULT getMyResult() const { return _nMyResult; }
    bool isGameOver() const { return _nMyResult != GAMERESULT::TRESULT_NONE; }
    /// The stone count from which I may offer a draw.
    int getDrawOfferThreshold() const { return _nDrawOfferThreshold; }

    // Play.

    void gameStart();
    /// Follows every stone that has entered the board.
    void checkUserProgress();
    /// Takes in what a search has proven. True when that shows a forced win or ends a quiz; negative steps
    /// clear it.
    bool setFinishInfo(int steps, int colour, int depth);
    /// Opens or closes the in-game menu.
    void onClickMenuBtn();
    void onAndroidBackPress() override;

    // The end of a game. Only the first result counts.

    void gameOverWithMyResult(GAMERESULT::TRESULT result);
    void showResultAnimation(GAMERESULT::TRESULT result);
    void resultAnimationFinished();
    void showResultButton();
    void showRankingUp(int from, int to);

    // My own actions, which do nothing once the game is over.

    void timeOut();
    void giveup();
    void cancel();
    void requestDraw();
    /// Answers the opponent's offer with `PACKET_DRAW_ACCEPT` or `PACKET_DRAW_REJECT`.
    void rqDrawRespose(int answer);

    // What the opponent, or a watched player, does. Whatever the rules do not allow at that moment is
    // ignored.

    void putDolOnlineOp(int moveNo, KIVO::POS pos);
    /// A `TPACKET_TYPE` from `PACKET_REMATCH` on.
    void receivePacketCmd(int command);
    void opPlayerExit();
    /// My own link has broken.
    void disconnected();

    // Watching.

    void exitActiveUser();
    /// Makes ready for the next game of the watched room.
    void clearAndRemakePanel();
    void showSpectator(int count);

    // Stepping through a stored or watched game. Each answers the number of stones on the board afterwards.

    /// Takes the moves on the board as the list to step through.
    int initGiboView();
    int undoAll();
    int undo();
    /// One move on; from a variation, back to where it left the list.
    int play();
    int playAll();
    /// Follows a tap on the board, which has put a stone or was refused.
    void customPutDol(bool put);

private:
    enum : int { Z_AREA = 10, Z_PANEL = 20, Z_FINISH_LABEL = 50, Z_OVERLAY = 100, Z_DRAW_ANSWER = 200 };

    /// Against the computer or online: the kinds that have turns on the clock and a result.
    bool isMatch() const { return _nGameType == TGAME_AI || _nGameType == TGAME_ONLINE; }
    const kivoBoard& getBoard() const;
    bool isMyTurn() const;

    void resetGameState() const;
    void hideBannerIfOnline();
    void addBackground();
    void addBoardArea();
    void addPanels();
    void addNotices();
    void introduceGame();
    void makeTestButton();
    void stepTimeOutScale();

    void checkMatchProgress();
    void checkQuizProgress();
    void showTurn(KIVO::TDOLTYPE colour);
    bool showForcedWin(int steps, int colour);
    bool judgeQuiz(int steps);
    void endQuiz(bool solved);
    static void dismiss(Node*& overlay);
    /// Shows the text of a key on the message line; for 0 seconds, until it is replaced.
    void showMessage(const char* key, double seconds = 0);
    /// The same with the notice sound.
    void notify(const char* key, double seconds = 0);

    void endAsDraw();
    /// Ends a game that was not played out; before the first stone, that cancels it.
    void endByDefault(GAMERESULT::TRESULT result);
    void endByAbsence(GAMERESULT::TRESULT result);
    void storeRecord() const;
    void awardPoints();

    void concede(int command);
    void sendMyMove();
    void onOpponentRematch();
    void onOpponentConcedes(const char* messageKey);
    void onDrawOffer();
    void onDrawAnswer(bool accepted);
    /// Takes an offer that I have not answered off the screen.
    void withdrawDrawAnswer();

    void enterWatchedRoom();
    void onWatchedMove(int moveNo, KIVO::POS pos);
    void onWatchedCommand(int command);
    void onWatchedRematch(SONLINE_GAME& game);
    void startNextWatchedGame(SONLINE_GAME& game, int blackIdx);
    /// Whether the watched game has ended, so that the room may begin another.
    bool isWatchedGameOver() const;
    int showListedMoves(int count);

    /// This scene's own kind: the game manager's is already the successor's while this one is being replaced.
    TGAME_TYPE _nGameType = TGAME_AI;
    GAMERESULT::TRESULT _nMyResult = GAMERESULT::TRESULT_NONE;
    bool _bBannerHidden = false;
    std::set<KIVO::POS> _setQuizWinPos;

    int _nDrawOfferThreshold = DRAW_OFFER_INTERVAL;
    bool _bDrawOffered = false;
    int _nSentDolCnt = 0;
    bool _bOpAskedRematch = false;
    /// Which of the two watched players have asked for a rematch.
    std::set<int> _setRematchAskers;
    /// Ended otherwise than by the stones on the board: by the clock, a give-up or an agreed draw.
    bool _bWatchedGameOver = false;
    /// Which of the two watched players have a draw offer open.
    std::set<int> _setWatchedDrawOfferers;

    gameArea* _pArea = nullptr;
    panelUser* _pBottomPanel = nullptr;
    panelUser* _pTopPanel = nullptr;
    messageLayer* _pMessage = nullptr;
    LabelEx* _pFinishLabel = nullptr;
    // Null while not shown.
    LabelEx* _pSpectator = nullptr;
    Node* _pMenu = nullptr;
    Node* _pDrawAnswer = nullptr;
    resultBtnLayer* _pResultButtons = nullptr;
};
