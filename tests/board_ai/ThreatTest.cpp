/*
 * Checks the three layers of the threat search: the wins by fours, the score map and survey that
 * feed the searches, and the wins by threes. Boards come from small pictures whose letters name
 * points, so that an expectation can say which move or point it means. A position is built from a
 * board, a survey from the position, and ThreeSearch from both. Lengths count the plies of both
 * sides, with 0 for no win.
 */
#include "board_ai/EngineTest.h"
#include "board_ai/threats/FourSearch.h"
#include "board_ai/threats/ThreeSearch.h"
#include "lab/core/Positions.h"
#include "lab/measure/WinsByFours.h"

using namespace KIVO;

namespace {

using Threats = EngineTest;

// Collects in its constructor, so a Surveyed can be asked at once. The position must stay declared
// above the survey, whose initializer already uses it.
struct Surveyed {
    explicit Surveyed(const kivoBoard& board) : position(board, SCORE_ANY) { survey.collect4C3O(); }

    ThreatPosition position;
    ThreatSurvey survey{position, position.me()};
};

TEST_F(Threats, WinsByFoursHaveTheirLengthMoveAndPoints) {
    // A four-three takes 5 steps: the four, its forced block, the open four, a block and the five.
    // Where the answer is forbidden, Black's stone on b would make a column three and a diagonal
    // three at once, so White's single four wins in 3. Two open ends of the opponent's four give
    // 0, because one stone cannot block both.
    const struct {
        const char* what;
        const char* picture;
        TDOLTYPE turn;
        int steps;
        const char* winPoints;  // The move is a.
    } cases[] = {
        {"an open four", "O.aXXXb", DOL_BLACK, 3, "ab"},
        {"white's double four", "abOOOX / c / O / O / O / X", DOL_WHITE, 3, "abc"},
        {"a four whose answer is forbidden", "XOOOab / .....XX / .....X.X", DOL_WHITE, 3, "ab"},
        {"a four-three", "....c / OXXXab / ....X / ....X / ....d", DOL_BLACK, 5, "ab"},
        {"a lone four", "OXXX", DOL_BLACK, 0, ""},
        {"two fives of the opponent", "XXX / . / OOOO", DOL_BLACK, 0, ""},
        {"a block that makes no four", "XXX / . / XOOOO", DOL_BLACK, 0, ""},
        {"a block that is forbidden", "XOOOO.XXXO / .....X / .....X / .....X / .....O", DOL_BLACK, 0, ""},
    };
    for (const auto& [what, picture, turn, steps, winPoints] : cases) {
        const Diagram diagram(picture, turn);
        ThreatPosition position(diagram.board, SCORE_FOUR);
        FourSearch search;
        EXPECT_EQ(search.hasMy4FinishedCandidate(position), steps) << what;
        // The line and the win points are looked at only when there is a win.
        if (steps == 0) continue;
        EXPECT_EQ(search.getLine().front(), diagram['a']) << what;
        // Masked with the expected points, so further win points beyond the named ones do not fail
        // the case.
        EXPECT_EQ(search.getWinPoints() & diagram.points(winPoints), diagram.points(winPoints)) << what;
    }
}

TEST_F(Threats, EveryWinByFoursThatIsFoundIsTrueAndMostAreFound) {
    // The two demands differ in strictness: the search may miss a win as long as it finds 11, but
    // each first move it does give must keep the win.
    const std::vector<lab::WonPosition> positions = lab::generateWonPositions(12, 9);
    int found = 0;
    int kept = 0;
    for (const auto& [board, plies] : positions) {
        ThreatPosition position(board, SCORE_FOUR);
        FourSearch search;
        if (search.hasMy4FinishedCandidate(position) == 0) continue;
        ++found;
        kept += lab::keepsWin(board, search.getLine().front());
        // The search tries its moves as test stones on this same board and has to take them all
        // back before it returns.
        EXPECT_EQ(position.board().getTestDolCnt(), 0);
    }
    EXPECT_GE(found, 11);
    EXPECT_EQ(kept, found);
}

// The map puts itself in order only as far down as it is asked; no order of asking may change an answer.
TEST_F(Threats, ScoreBandsAskedInAnyOrderAgreeWithAFullSort) {
    // Each pair is a lowest score and an upper limit that is itself left out. The bands overlap
    // and jump between high and low scores on purpose, so that a later request meets a map that is
    // only partly sorted.
    const std::pair<int, int> requests[] = {
        {SCORE_FOUR, ScoreMap::NO_LIMIT}, {SCORE_FIVE, ScoreMap::NO_LIMIT}, {SCORE_OPEN_THREE, SCORE_FOUR},
        {5, ScoreMap::NO_LIMIT},          {SCORE_ANY, SCORE_OPEN_THREE},    {SCORE_TWO_FOURS, SCORE_FIVE},
        {SCORE_ANY, ScoreMap::NO_LIMIT}};
    for (const kivoBoard& board : lab::middleGames()) {
        for (TDOLTYPE colour : COLOURS) {
            // The reference answer is taken straight from the board, without the map: vacant
            // points with a high enough score, less those forbidden to Black.
            std::vector<ScoredPoint> all;
            for (int code = 0; code < CODE_COUNT; ++code) {
                const POS pos = POS::fromCode(code);
                const int score = board.getScore(colour, pos);
                const bool forbidden = colour == DOL_BLACK && board.getBlackXList().contains(pos);
                if (board.isVacant(pos) && score >= SCORE_ANY && !forbidden) all.emplace_back(score, pos);
            }
            // The order puts the highest score first, as the use of front() below relies on, and
            // the bands are compared with it element by element.
            std::ranges::sort(all);
            // Each of the 7 requests gets its turn to be the first one on a fresh map; with first
            // = 5 the order is 5, 6, 0, 1, 2, 3, 4.
            for (int first = 0; first < std::ssize(requests); ++first) {
                ScoreMap map;
                map.rebuild(board, colour, SCORE_ANY);
                EXPECT_EQ(map.highest(), all.empty() ? 0 : all.front().score());
                for (int step = 0; step < std::ssize(requests); ++step) {
                    const auto [min, max] = requests[(first + step) % std::size(requests)];
                    std::vector<ScoredPoint> expected;
                    std::ranges::copy_if(all, std::back_inserter(expected), [&](ScoredPoint p) {
                        // A maximum that is not above the minimum means no upper limit, which is
                        // how NO_LIMIT works.
                        return p.score() >= min && (max <= min || p.score() < max);
                    });
                    const ScoreMap::Band band = map.band(min, max);
                    EXPECT_EQ(std::vector(band.begin(), band.end()), expected) << min << " to " << max;
                }
                // Asked again after the bands, because sorting parts of the map must not change
                // its highest score.
                EXPECT_EQ(map.highest(), all.empty() ? 0 : all.front().score());
            }
        }
    }
}

TEST_F(Threats, TheSurveyFindsTheMovesThatPrepareAFourThree) {
    // A stone on b to e makes a, which is a four point, a three point too.
    const Diagram diagram("....b / ....c / OXXXa / ....X / ....d / ....e");
    Surveyed black(diagram.board);
    // The mask includes a but the expected set does not: a makes its four already and so prepares
    // nothing.
    EXPECT_EQ(black.survey.getSpecailPosList() & diagram.points("abcde"), diagram.points("bcde"));
    const SpecialInfo record = black.survey.getSpecials(diagram['d']).at(0);
    EXPECT_EQ(record.type, THREAT_FOUR_THREE);
    // The record for d holds both points of the coming four, a and the one to its right, and both
    // lines through a: the row for the four and the column for the three.
    EXPECT_TRUE(record.points.contains(diagram['a']) && record.points.contains(diagram['a'] + POS{1, 0}));
    EXPECT_TRUE(record.lines.contains({diagram['a'], DIR_HORIZONTAL}) &&
                record.lines.contains({diagram['a'], DIR_VERTICAL}));

    // Collecting a second time must start over and not add the same records again.
    const int records = black.survey.countSpecials(diagram['d']);
    black.survey.collect4C3O();
    EXPECT_EQ(black.survey.countSpecials(diagram['d']), records);

    // At this level the survey leaves out the preparing moves but still finds the same lines of
    // fours and threes. The level has to be set before the new Surveyed is built; the earlier one
    // keeps what it collected.
    state._nGameAiLevel = 4;
    const Surveyed simple(diagram.board);
    EXPECT_TRUE(simple.survey.getSpecailPosList().empty());
    EXPECT_EQ(simple.survey.getFourLines(), black.survey.getFourLines());
    EXPECT_EQ(simple.survey.getThreeLines(), black.survey.getThreeLines());
}

TEST_F(Threats, TheSurveyFindsTheLongerCombinations) {
    // In the first picture a makes a closed three in the row; the point to its right then makes a
    // row four and a column three together. In the second, the four points above and below a lie
    // in its column, so the two fours and a line up as a three.
    const struct {
        const char* what;
        const char* picture;
        TTHREAT_TYPE type;
    } cases[] = {
        {"an open three and a closed three", "OXXa. / ....X / ....X", THREAT_FOUR_THREE},
        {"two fours that a third stone joins", "OXXX. / ....a / .....XXXO", THREAT_THROUGH_FOUR},
        {"three closed threes", "O..O..O / .X.X.X / ..XXX / ...a", THREAT_THREE_FOURS},
    };
    for (const auto& [what, picture, type] : cases) {
        const Diagram diagram(picture);
        const std::vector<SpecialInfo> records = Surveyed(diagram.board).survey.getSpecials(diagram['a']);
        // Other records may exist for a as well, so the type has to occur only once or more.
        EXPECT_GT(std::ranges::count(records, type, &SpecialInfo::type), 0) << what;
    }
}

// Only a is tried. A win needs two threats that no one stone stops, nor a counter-four of the defender.
TEST_F(Threats, WinsByThrees) {
    // In the case with the counter-four on the three's own point, Black plays between a and the
    // two stones below it: that breaks the column three and makes a row four at once, so White has
    // no time for the other three. In the last two cases with 0, both threats run through one
    // point, and a single stone there stops both.
    const struct {
        const char* what;
        const char* picture;
        TDOLTYPE turn;
        int steps;
    } cases[] = {
        {"white's double three", "a.OO / . / O / O", DOL_WHITE, 5},
        {"black's is forbidden", "a.XX / . / X / X", DOL_BLACK, 0},
        {"a single three", "aOO", DOL_WHITE, 0},
        {"a counter-four on the three's own point", "a.OO / .XXXO / O / O", DOL_WHITE, 0},
        {"a counter-four that makes an open four",
         "a.OO / . / O / O / . / . / . / . / .....OXXX / .........X / .........X", DOL_WHITE, 0},
        {"black's three and a four-three prepared", ". / . / OXXX. / ....X / ..XXa", DOL_BLACK, 7},
        {"a counter-four that leads to two fours",
         ". / . / OXXX. / ....X.....X / ..XXa....O / ........O / ......XO / . / ......O / ......O / ..XOOO",
         DOL_BLACK, 0},
        {"a three and two fours that a third stone joins", "OXXX. / ....a / .....XXXO", DOL_BLACK, 9},
        {"three closed threes and two fours that a joins",
         "OX......O / .X..O..X / ....X.X / .X.XX / ....a / . / X", DOL_BLACK, 11},
        {"two preparations of the same fours", "..O / OXXX. / ....a / .....XXXO / ......O", DOL_BLACK, 0},
        {"a three through the four point of a preparation", "......XXXO / ....a / OXXX. / ....X / ....X",
         DOL_BLACK, 0},
        {"two four-threes prepared, both through a",
         ". / . / OXXX. / ....X / ....a..X / ......X / ......X / ......X / ......O", DOL_BLACK, 0},
    };
    for (const auto& [what, picture, turn, steps] : cases) {
        const Diagram diagram(picture, turn);
        // Built anew for each case, since the search works on both the position and the survey in
        // it.
        Surveyed attacker(diagram.board);
        ThreeSearch search(attacker.position, attacker.survey);
        // Holds the points that the search must leave out: the whole board except a. Otherwise a
        // win by some other first move could hide a wrong answer about a.
        PointSet others;
        for (int code = 0; code < CODE_COUNT; ++code) others.insert(POS::fromCode(code));
        others.erase(diagram['a']);
        EXPECT_EQ(search.hasMy3FinishedCandidate(others), steps) << what;
    }
}

}  // namespace
