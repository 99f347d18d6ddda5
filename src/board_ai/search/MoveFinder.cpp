/*
 * Picks one move for the board it was given. The constructor looks up the board's node and sets
 * the session's deadline; `find` then fills that node with candidates, may run a pre-pass, and
 * hands the remaining time to the tree search. These steps pass their findings on through the root
 * node, so what the pre-pass strikes out is already gone when the main search begins. Timed steps
 * run as stages of the session's timer, and ending a stage clears its time-out so that the next
 * can run. If the search gives no playable move, a plain scan of the board supplies one.
 */
#include "board_ai/search/MoveFinder.h"

#include "board_ai/AiLevel.h"

using namespace KIVO;

namespace {

constexpr int QUIZ_DEPTH = 7;
constexpr double QUIZ_SECONDS = 5.0;
constexpr double INVINCIBLE_QUIZ_SECONDS = 0.5;
constexpr double FREE_BOARD_TIME_FACTOR = 3;
constexpr double REPLY_SECONDS = 0.01;

constexpr int PREPASS_MIN_MOVES = 7;
constexpr int PREPASS_MAX_TIME_OUT_IDX = 3;
constexpr double PREPASS_GENERATE_SECONDS = 0.1;
constexpr double PREPASS_SEARCH_SECONDS = 0.2;
constexpr int PREPASS_PASSES = 3;
constexpr int PREPASS_WIDTH = 10;
/// The share of the time that the pre-pass always leaves to the search itself.
constexpr double MAIN_SEARCH_SHARE = 0.25;

TGAME_TYPE gameType() {
    return PlayState::current()._nGameType;
}

// Setting the result to 0 before descending also ends the recursion at a node that is reached
// again by another order of moves. The descent stops at a node whose result is already 0, so
// whatever lies below it is kept.
void clearComputedResults(mmBaseNode& base) {
    auto& node = static_cast<kivoNode&>(base);
    if (node.getForcedSteps() > 0 || node.getFinishSteps() == 0 || node.getRawCandidates().empty()) return;
    node.setFinishSteps(0);
    for (mmBaseNode* child : node.getChildren()) clearComputedResults(*child);
}

}  // namespace

// The members are initialised in the order of their declaration, and later ones use earlier ones:
// the scale needs the level's seconds, and the search needs the root and the callback. The board
// is kept by reference and must outlive this object.
MoveFinder::MoveFinder(SearchSession& session, const kivoBoard& board, double startTime,
                       const SThinkOptions& options, std::function<void()> onProgress)
    : _session(session),
      _board(board),
      _fnProgress(std::move(onProgress)),
      _fLevelSeconds(options.timeLimit.value_or(getAiLevelInfo(currentAiLevel()).timeLimit)),
      _fTimeScale(_fLevelSeconds / getAiLevelInfo(currentAiLevel()).timeLimit),
      _nDepth(options.depth.value_or(gameType() == TGAME_QUIZ ? QUIZ_DEPTH
                                                              : getAiLevelInfo(currentAiLevel()).depth)),
      _root(*kivoNodeHashMgr::getInstance()->getNode(board, false)),
      _search(session, _root, startTime, _fnProgress) {
    // Counting from `startTime` charges the request for time spent before this constructor ran.
    _session.timer().setDeadline(startTime + getTimeLimit());
}

double MoveFinder::getQuizSeconds(int quizType) {
    return quizType == QUIZ_IVC ? INVINCIBLE_QUIZ_SECONDS : QUIZ_SECONDS;
}

// A quiz has fixed times, so neither the time option nor the doublings affect it.
double MoveFinder::getTimeLimit() const {
    if (gameType() == TGAME_QUIZ) return getQuizSeconds(PlayState::current()._nQuizType);
    if (const int doublings = ThinkState::_nTimeOutIdx; doublings > 0) {
        // With a limit of 4 seconds and 3 doublings this gives 4 * 8 = 32 seconds, with neither
        // the reply margin nor the free board's factor.
        return _fLevelSeconds * (1 << doublings);
    }
    // A limit of 4 seconds becomes 3.99, or 11.97 on the free board.
    return (_fLevelSeconds - REPLY_SECONDS) * (gameType() == TGAME_FREE_BOARD ? FREE_BOARD_TIME_FACTOR : 1);
}

void MoveFinder::forgetResults() {
    clearComputedResults(_root);
}

SSearchResult MoveFinder::find(bool prepass) {
    ThinkState::_nSearchDepth = 0;
    _fnProgress();
    generateRootCandidates();

    SSearchResult result;
    if (!_root.getSortedCandidates().empty()) {
        if (wantsPrepass(prepass)) {
            generateChildren();
            searchLastCandidates();
        }
        result = _search.searchTree(_root, _nDepth, _session.timer().getRemaining(), true);
        // An exhausted budget is reported even if a result was proven. Otherwise steps above 0
        // count as proven, which covers a win taken from the book after the deepening had ended
        // for another reason.
        _end = _search.getEnd() != SearchEnd::Budget && result.finishSteps > 0 ? SearchEnd::Proven
                                                                               : _search.getEnd();
        avoidKnownLoss(result);
    }
    // A time-out still yields a move; a break by the user does not.
    if (SearchSession::isAbandoned()) return {};
    if (_board.isPlayable(result.move())) return result;

    const POS move = findAnyMove();
    return move.isInvalid() ? SSearchResult() : SSearchResult{0, {move}};
}

// A stage of the generator that uses up half the time left is given up, and the next one tried.
void MoveFinder::generateRootCandidates() {
    // With 8 seconds left the stages get about 4, 2 and 1 seconds. The timer's shortest stage
    // keeps the halving from going on for ever, and the first stage runs even when no time is
    // left.
    do {
        _session.timer().startTimer(_session.timer().getRemaining() / 2);
        _root.getCandidate();
        _session.endStage();
    } while (!_root.hasAllCandidates() && _session.timer().getRemaining() > 0 &&
             !SearchSession::isAbandoned());
}

bool MoveFinder::wantsPrepass(bool requested) const {
    const POS lastMove = _board.getLastPos();
    // If the parent's book already lists the last move as won or lost, the outcome here is known
    // and a pre-pass would gain nothing.
    if (const kivoNode* parent = kivoNodeHashMgr::getInstance()->getParentNode(_board, lastMove)) {
        if (parent->getBook().isWinPos(lastMove) || parent->getBook().isLosePos(lastMove)) return false;
    }
    if (gameType() == TGAME_FREE_BOARD) return true;
    return requested && _board.getDolCnt() >= PREPASS_MIN_MOVES && levelIsExpert() && !_root.isfinished() &&
           gameType() != TGAME_QUIZ && ThinkState::_nTimeOutIdx <= PREPASS_MAX_TIME_OUT_IDX;
}

// With a limit of 8 seconds the pre-pass ends once 2 or fewer remain.
bool MoveFinder::continuesPrepass() const {
    return !isWinSteps(_root.getFinishSteps()) && !SearchSession::isAbandoned() &&
           _session.timer().getRemaining() > getTimeLimit() * MAIN_SEARCH_SHARE;
}

// Gets the threat searches that would take too long out of the way, before they can use up a whole search.
void MoveFinder::generateChildren() {
    // The loop runs over a copy, so changes to the root's candidates cannot disturb it.
    for (POS move : PointList(_root.getRawCandidates())) {
        if (!continuesPrepass()) return;
        _session.timer().startTimer(PREPASS_GENERATE_SECONDS * _fTimeScale);
        kivoNodeHashMgr::getInstance()->getNode(&_root, move);
        _session.endStage();
    }
}

// Gives the least promising moves a short search each, which strikes out those that lose.
void MoveFinder::searchLastCandidates() {
    for (int pass = 0; pass < PREPASS_PASSES && _root.getFinishSteps() == 0; ++pass) {
        _fnProgress();
        // A copy again, since a child proven won for the opponent can be removed from the root's
        // candidates during the loop.
        const PointList moves = _root.getRawCandidates();
        // Of 25 moves this takes indices 15 to 24; of 6 it takes them all.
        for (int i = std::max(moves.size() - PREPASS_WIDTH, 0); i < moves.size(); ++i) {
            if (!continuesPrepass()) return;
            _search.searchChild(_root, moves[i], _nDepth, PREPASS_SEARCH_SECONDS * _fTimeScale);
        }
        // If nothing was struck out, the next pass would meet the same moves. Otherwise others
        // have moved up into the last ten.
        if (_root.getRawCandidates().size() == moves.size()) return;
    }
}

// The replacement is the first candidate not listed as lost, with 0 steps because nothing is
// proven about it. If all are listed, the result stands.
void MoveFinder::avoidKnownLoss(SSearchResult& result) const {
    const boardDBData& book = _root.getBook();
    if (isWinSteps(result.finishSteps) || !book.isLosePos(result.move())) return;
    for (POS move : _root.getRawCandidates()) {
        if (book.isLosePos(move)) continue;
        result = {0, {move}};
        return;
    }
}

// For a position without candidates: a five, else the block of one, else whatever matters most to both sides.
POS MoveFinder::findAnyMove() const {
    const TDOLTYPE me = _board.getTurn();
    POS best;
    std::pair<int, int> bestRank{-1, 0};
    for (int code = 0; code < CODE_COUNT; ++code) {
        const POS pos = POS::fromCode(code);
        if (!_board.isPlayable(pos)) continue;
        // The mover's own score counts double: 12 for the mover and 5 for the opponent make 29,
        // the reverse 22. On equal scores the point nearer to `CENTER_POS` wins, then the lower
        // code.
        const int score = 2 * _board.getScore(me, pos) + std::max(_board.getScore(opponentOf(me), pos), 0);
        const std::pair rank{score, -POS::getGap(pos, CENTER_POS)};
        if (rank <= bestRank) continue;
        best = pos;
        bestRank = rank;
    }
    return best;
}

// The result must be a decided one, because anything but a win for the side to move is treated as
// the opponent's win.
void MoveFinder::saveBestFlowToDB(const SSearchResult& result) {
    const bool moverWins = isWinSteps(result.finishSteps);
    if (moverWins) _root.getBook().insertBestDB(result.move());

    PositionKey position = _board.getKey();
    for (int index = _board.getDolCnt() - 1; index >= 0; --index) {
        const POS move = _board.getMove(index);
        // The key is stepped back for skipped moves too, as each earlier position is derived from
        // the one after it.
        position = position.before(move);
        if ((colourToMove(index) == _board.getTurn()) != moverWins) continue;

        kivoNode* node = kivoNodeHashMgr::getInstance()->findNode(position);
        boardDBData withoutNode;
        // A node in the table has its own record updated, so later searches see the entry;
        // otherwise a temporary record serves.
        boardDBData& record = node ? node->getBook() : withoutNode;
        record.init(position, true);
        record.insertBestDB(move);
    }
}
