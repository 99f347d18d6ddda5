#include "board_ai/EngineTest.h"
#include "board_ai/board/GameRecord.h"
#include "board_ai/board/TestStones.h"
#include "engine/core/Random.h"
#include "lab/core/Records.h"

using namespace KIVO;
using lab::boardOf;

namespace {

using Board = EngineTest;

/// The rules on bare cells, by counting stones: shares nothing with the board's shapes.
class BruteForce {
public:
    explicit BruteForce(const kivoBoard& board) : _board(board) {}

    bool makesFive(TDOLTYPE colour, POS pos) const {
        return std::ranges::any_of(DIRECTIONS, [&](TDIRTYPE dir) {
            const int length = run(colour, pos, dir, pos).size();
            return length == 5 || (length > 5 && colour == DOL_WHITE);
        });
    }

    /// Never a double three, which is defined by the board's own test.
    TDOLTYPE mark(POS pos) const {
        if (makesFive(DOL_BLACK, pos)) return DOL_EMPTY;
        int fours = 0;
        for (TDIRTYPE dir : DIRECTIONS) {
            if (run(DOL_BLACK, pos, dir, pos).size() > 5) return DOL_OVERLINE;
            fours += countFours(pos, dir);
        }
        return fours >= 2 ? DOL_DOUBLE_FOUR : DOL_EMPTY;
    }

private:
    PointSet run(TDOLTYPE colour, POS pos, TDIRTYPE dir, POS extra) const {
        PointSet stones{pos};
        for (int sign : {-1, 1}) {
            for (POS p = pos.moved(dir, sign); p == extra || _board.getDol(p) == colour;
                 p = p.moved(dir, sign)) {
                stones.insert(p);
            }
        }
        return stones;
    }

    // The two fives of an open four are made of the same four stones.
    int countFours(POS pos, TDIRTYPE dir) const {
        std::vector<PointSet> fours;
        for (int offset = -4; offset <= 4; ++offset) {
            const POS fifth = pos.moved(dir, offset);
            if (offset == 0 || !_board.isVacant(fifth)) continue;
            PointSet stones = run(DOL_BLACK, pos, dir, fifth);
            if (stones.size() != 5 || !stones.contains(fifth)) continue;
            stones.erase(fifth);
            if (std::ranges::count(fours, stones) == 0) fours.push_back(stones);
        }
        return static_cast<int>(fours.size());
    }

    const kivoBoard& _board;
};

template <class Visit>
void forEachPoint(Visit visit) {
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) visit(POS{x, y});
    }
}

/// Crowds a corner region with mostly black stones, never ending the game, so that rare shapes are common.
void playCrowdedMove(kivoBoard& board, POS corner) {
    const POS pos = corner + POS{engine::Random::below(10), engine::Random::below(10)};
    const bool passes = board.getTurn() == DOL_WHITE && engine::Random::below(3) > 0;
    if (passes) {
        board.putDol(NO_POS);
    } else if (!BruteForce(board).makesFive(board.getTurn(), pos)) {
        board.putDol(pos);
    }
}

TEST_F(Board, MarksWhatIsForbiddenToBlack) {
    const struct {
        const char* what;
        const char* picture;
        TDOLTYPE mark;
    } cases[] = {
        {"two solid threes", "aXX / X / X", DOL_DOUBLE_THREE},
        {"two broken threes", "a.XX / . / X / X", DOL_DOUBLE_THREE},
        {"one three is closed", "aXXO / X / X", DOL_EMPTY},
        {"one three has no room to open", "O.aXX.O / ..X / ..X", DOL_EMPTY},
        {"one three opens only into an overline", "X..aXX..X / ...X / ...X", DOL_EMPTY},
        {"a four and a three", "aXXX / X / X", DOL_EMPTY},
        {"two fours", "aXXXO / X / X / X / O", DOL_DOUBLE_FOUR},
        {"two fours in one line", "X.XaX.X", DOL_DOUBLE_FOUR},
        {"one of them would be an overline", "XX.XaX.X", DOL_EMPTY},
        {"an overline", "XXXaXX", DOL_OVERLINE},
        {"a five beats a double four", "XXaXX / .XX / ..X / ..X", DOL_EMPTY},
        {"a three that opens only where black has a four", "aX.X / X.X / X.X / ..X", DOL_EMPTY},
    };
    for (const auto& [what, picture, mark] : cases) {
        const Diagram diagram(picture);
        EXPECT_EQ(diagram.board.getDol(diagram['a']), mark) << what;
    }
}

// Black's three at a is made with a stone on e. Each of its ends would give black a four on a column, so it
// can never become an open four there: every reader must see a closed three, not just the marks.
TEST_F(Board, EveryReaderClosesABlackThreeWhoseEndsGiveFoursElsewhere) {
    const struct {
        const char* what;
        const char* picture;
        TDOLTYPE colour;
        TDOL_PATTERN kind;
        int score;
    } cases[] = {
        {"both ends give fours", ". / .X...X / .X...X / .X...X / ..Xea", DOL_BLACK, PATTERN_CLOSED_THREE, 30},
        {"one end is free", ". / .X / .X / .X / ..Xea", DOL_BLACK, PATTERN_OPEN_THREE, 110},
        {"white's threes need no such test", ". / .O...O / .O...O / .O...O / ..Oea", DOL_WHITE,
         PATTERN_OPEN_THREE, 121},
    };
    for (const auto& [what, picture, colour, kind, score] : cases) {
        Diagram diagram(picture, colour);
        kivoBoard& board = diagram.board;
        const POS a = diagram['a'];
        const POS e = diagram['e'];
        EXPECT_EQ(board.calcPair(colour, a, DIR_HORIZONTAL, e).kind(), kind) << what;
        {
            const TestStones stones(board, colour, {e});
            EXPECT_EQ(board.calcSingle(colour, a, DIR_HORIZONTAL).kind(), kind) << what;
        }
        ASSERT_TRUE(board.putDol(e)) << what;
        EXPECT_EQ(board.getPattern(colour, a).kind(DIR_HORIZONTAL), kind) << what;
        EXPECT_EQ(board.getScore(colour, a), score) << what;
    }
}

TEST_F(Board, OnlyWhiteMayPlayOnAMark) {
    Diagram diagram("aXX / X / X");
    kivoBoard& board = diagram.board;
    const std::string record = board.getGiboData();
    EXPECT_FALSE(board.putDol(diagram['a']));
    EXPECT_FALSE(board.putDol({4, 3}));
    EXPECT_EQ(board.getGiboData(), record);

    board.putDol(NO_POS);
    EXPECT_TRUE(board.putDol(diagram['a']));
    EXPECT_EQ(board.getDol(diagram['a']), DOL_WHITE);
    EXPECT_TRUE(board.getBlackXList().empty());
}

TEST_F(Board, BlackWinsWithFiveAndWhiteAlsoWithSix) {
    for (const auto& [picture, colour] : {std::pair{"XXaXX", DOL_BLACK}, {"OOOaOO", DOL_WHITE}}) {
        Diagram diagram(picture, colour);
        EXPECT_EQ(diagram.board.getWinner(), DOL_INVALID);
        diagram.board.putDol(diagram['a']);
        EXPECT_EQ(diagram.board.getWinner(), colour);
        EXPECT_TRUE(diagram.board.is4(diagram['a']));

        // The game's record of the winner is the game's to reset.
        state._nWinDolType = colour;
        diagram.board.undo(1);
        EXPECT_EQ(diagram.board.getWinner(), DOL_INVALID);
        EXPECT_EQ(state._nWinDolType, colour);
    }
}

TEST_F(Board, AgreesWithCountingStonesOverRandomGames) {
    std::map<TDOLTYPE, int> seen;
    for (int game = 0; game < 40; ++game) {
        kivoBoard board;
        const POS corner{game % 2 * 5, game / 2 % 2 * 5};
        for (int move = 0; move < 160; ++move) {
            playCrowdedMove(board, corner);
            if (move % 4 != 0) continue;
            const BruteForce rules(board);
            forEachPoint([&](POS pos) {
                if (!board.isVacant(pos)) return;
                const TDOLTYPE cell = board.getDol(pos);
                ++seen[cell];
                ASSERT_EQ(cell == DOL_DOUBLE_THREE ? DOL_EMPTY : cell, rules.mark(pos))
                    << board.getGiboData() << pos.log();
                for (TDOLTYPE colour : COLOURS) {
                    ASSERT_EQ(board.getScore(colour, pos) >= SCORE_FIVE, rules.makesFive(colour, pos));
                }
            });
        }
    }
    for (TDOLTYPE mark : {DOL_DOUBLE_THREE, DOL_DOUBLE_FOUR, DOL_OVERLINE}) EXPECT_GT(seen[mark], 100);
}

void expectValuesMatchTheCells(const kivoBoard& board) {
    for (TDOLTYPE colour : COLOURS) {
        evaluate total;
        forEachPoint([&](POS pos) {
            for (TDIRTYPE dir : DIRECTIONS) {
                if (pos.moved(dir, -1).isInvalid()) total += evaluate::calcCount(colour, board, pos, dir);
                const LineShape kept = board.getPattern(colour, pos).shapes[dir];
                const LineShape read = board.isVacant(pos)
                                           ? board.makeBitValue(colour, pos, dir).getPattern(colour)
                                           : LineShape();
                const bool closedByCrossingLines = colour == DOL_BLACK && read.kind() == PATTERN_OPEN_THREE;
                ASSERT_TRUE(kept == read || (closedByCrossingLines && kept.kind() == PATTERN_CLOSED_THREE));
            }
        });
        EXPECT_EQ(board.getHuristicValues().totals[sideOf(colour)].getValue(), total.getValue());
    }
}

TEST_F(Board, UndoLeavesWhatPlayingTheRemainingMovesDoes) {
    for (int game = 0; game < 12; ++game) {
        kivoBoard board;
        std::map<POS, TDOLTYPE> heardMarks;
        board.setListener([&](POS pos, TDOLTYPE cell) {
            isBlackX(cell) ? void(heardMarks[pos] = cell) : void(heardMarks.erase(pos));
        });
        for (int round = 0; round < 8; ++round) {
            for (int move = 0; move < 20; ++move) playCrowdedMove(board, {game % 6, game % 5});
            board.undo(engine::Random::between(1, 5));

            const kivoBoard replayed = boardOf(board.getGiboData());
            ASSERT_TRUE(board.getHuristicValues() == replayed.getHuristicValues()) << board.getGiboData();
            forEachPoint([&](POS pos) { ASSERT_EQ(board.getDol(pos), replayed.getDol(pos)); });
            expectValuesMatchTheCells(board);
            EXPECT_EQ(std::ssize(heardMarks), board.getBlackXList().size());
            for (const auto& [pos, mark] : heardMarks) EXPECT_EQ(board.getDol(pos), mark);
        }
    }
}

TEST_F(Board, UndoRedrawsAndTakesBackNoMoreThanThereIs) {
    kivoBoard board = boardOf("77ff8788");
    std::vector<std::pair<POS, int>> heard;
    board.setListener([&](POS pos, TDOLTYPE) { heard.emplace_back(pos, board.getDolCnt()); });
    EXPECT_EQ(board.undo(1), POS(8, 8));
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(POS(7, 7), 1), std::pair(POS(8, 7), 3)));
    EXPECT_EQ(board.getGiboData(), "77ff87");

    EXPECT_EQ(board.undo(0), POS(0, 0));
    EXPECT_EQ(board.undo(99), POS(7, 7));
    EXPECT_EQ(board.getDolCnt(), 0);
    EXPECT_TRUE(board.getHuristicValues() == SHuristicValues());
    EXPECT_EQ(board.undo(1), POS(0, 0));
}

TEST_F(Board, ProbesFindThePointsOfALineAndLeaveNoStone) {
    Diagram diagram("OXXabcd / . / eXfgh.i");
    kivoBoard& board = diagram.board;
    EXPECT_EQ(board.get4CAttackPosList(diagram['a'], DOL_BLACK, DIR_HORIZONTAL), diagram.points("bc"));
    {
        const TestStones stones(board, DOL_BLACK, {diagram['g'], diagram['g']});
        EXPECT_EQ(board.get3ODepensPosList(diagram['g'], DOL_BLACK, DIR_HORIZONTAL), diagram.points("efh"));
        POS gap;
        EXPECT_TRUE(board.is3OWithSpace({4, 5}, DOL_BLACK, DIR_HORIZONTAL, gap));
        EXPECT_EQ(gap, diagram['f']);
    }
    for (const auto& [name, pos] : diagram.named) EXPECT_EQ(board.getDol(pos), DOL_EMPTY) << name;
    expectValuesMatchTheCells(board);
}

TEST_F(Board, TestStonesOffTheBoardOrBeyondTheirRoomAreRefusedAndTheRestLeave) {
    kivoBoard board;
    board.putDol(CENTER_POS);
    const auto nth = [](int index) { return POS{index % BOARD_SIZE, index / BOARD_SIZE}; };
    const POS beyond = nth(kivoBoard::MAX_TEST_CELLS);
    {
        TestStones stones(board);
        for (POS off : {NO_POS, POS{BOARD_SIZE, 0}, POS{0, -1}}) {
            EXPECT_FALSE(board.testPutDol(off, DOL_WHITE)) << off.log();
            EXPECT_EQ(board.getTestDolCnt(), 0);
        }
        for (int index = 0; index < kivoBoard::MAX_TEST_CELLS; ++index)
            ASSERT_TRUE(stones.tryPut(DOL_WHITE, {nth(index)}));
        EXPECT_FALSE(stones.tryPut(DOL_WHITE, {beyond}));
        EXPECT_FALSE(board.testPutDol(beyond, DOL_BLACK));
        EXPECT_EQ(board.getTestDolCnt(), kivoBoard::MAX_TEST_CELLS);
        EXPECT_EQ(board.getDol(beyond), DOL_EMPTY);
    }
    EXPECT_EQ(board.getTestDolCnt(), 0);
    forEachPoint([&](POS pos) { EXPECT_EQ(board.getDol(pos), pos == CENTER_POS ? DOL_BLACK : DOL_EMPTY); });
}

TEST_F(Board, PointsAndRecordsAsText) {
    EXPECT_EQ(CENTER_POS.posStr(), "[H8]");
    EXPECT_EQ(POS::hex2dec("aF?"), 0xaf0);
    EXPECT_THAT(GameRecord::read("77f3e07"), testing::ElementsAre(POS(7, 7), NO_POS, POS(14, 0)));
    EXPECT_EQ(boardOf("00").getBox(), (StoneBox{{0, 0}, {1, 1}}));
}

}  // namespace

// A list moves its codes between its own bytes and the heap as it grows and shrinks; a string of the same
// codes is the model, over random edits that cross that line both ways.
TEST(PointLists, KeepTheirPointsInOrderAcrossEveryEdit) {
    engine::Random::seed(7);
    const auto codesOf = [](const PointList& list) {
        std::string codes;
        for (POS pos : list) codes += PointList::encode(pos);
        return codes;
    };
    PointList list;
    std::string model;
    for (int step = 0; step < 4000; ++step) {
        const POS pos =
            engine::Random::below(8) == 0 ? NO_POS : POS::fromCode(engine::Random::below(CODE_COUNT));
        const int edit = engine::Random::below(model.empty() ? 4 : 7);
        if (edit < 3) {
            list.push_back(pos);
            model += PointList::encode(pos);
        } else if (edit == 3) {
            list.append(list);
            model += model;
            if (model.size() > 40) {
                model.resize(10);
                list = PointList::fromCodes(model);
            }
        } else if (edit == 4) {
            const POS first = list[0];
            list.erase(first);
            std::erase(model, PointList::encode(first));
        } else if (edit == 5) {
            const int index = engine::Random::below(model.size());
            EXPECT_EQ(list.take(index), PointList::decode(model[index]));
            model.erase(index, 1);
        } else {
            list.pop_back();
            model.pop_back();
        }
        ASSERT_EQ(codesOf(list), model) << "step " << step;
        ASSERT_EQ(list.size(), static_cast<int>(model.size()));
        ASSERT_EQ(list.indexOf(pos), static_cast<int>(model.find(PointList::encode(pos))));
        PointList moved = std::move(list);
        list = moved;
        ASSERT_EQ(list, moved);
    }
}
