/*
 * Replays stored records on the board view and checks what is drawn, how touches become moves, and
 * how a record is stepped through. A replay stores a record, selects it and starts the viewer,
 * after which the tests tap points or call the scene's undo and play methods. Those methods return
 * the number of the move reached, which the tests compare with the stones on the board.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "game/board/spDol.h"
#include "game/data/moreDataMgr.h"
#include "online/api/commonSvrMgr.h"
#include "support/game/PlayTest.h"

using namespace KIVO;
using engine::Point;

namespace {

class BoardView : public PlayTest {
protected:
    void SetUp() override { start(); }

    void replay(const std::string& record, double zoom = 1) {
        SGIBO_RECORD game;
        game.ail = 0;
        game.od = record;
        moreDataMgr& records = *moreDataMgr::getInstance();
        records.addGameResultAI(game, false);
        // A new record goes to the end of the list, so the last index selects it. Index and zoom
        // must be set before the game starts.
        gameManager()._nGiboIdx = static_cast<int>(records.getGiboList().size()) - 1;
        gameManager().BoardScale = zoom;
        startGame(TGAME_VIEW);
    }

    engine::Label* numberOn(POS pos) const {
        for (spDol* dol : driver->findAll<spDol>(&view())) {
            // Stones are matched by their exact pixel position. Null means either no stone there
            // or a stone without a number, so a caller that dereferences the result needs both.
            if (dol->position() == badukBoard::getPtPosFromPos(pos)) return driver->find<engine::Label>(dol);
        }
        return nullptr;
    }

    /// Whether the board leaves no gap at either side of the view.
    static bool fillsTheWidth() {
        const engine::Rect wood = view().worldBounds();
        return wood.x < 6 && wood.right() > area().width() - 6;
    }
};

TEST_F(BoardView, NumbersContrastWithTheirStonesAndGiveWayToTheMarker) {
    // Letters count columns from 0 and numbers count rows from 1, so H8 is {7, 7}. Black's H8 has
    // a light number, White's I9 a dark one, and the last move, J8, a red one.
    replay(recordOf("H8 I9 J8"));
    EXPECT_EQ(numberOn({7, 7})->color(), engine::Color(240, 240, 240));
    EXPECT_EQ(numberOn({8, 8})->color(), engine::Color(20, 20, 20));
    EXPECT_EQ(numberOn({9, 7})->color(), engine::Color(240, 20, 20));
    EXPECT_EQ(numberOn({9, 7})->text(), "3");

    // The tap falls on a stone, so it adds none but turns the numbers off. That choice has to
    // survive the restart.
    tapPoint({7, 7});
    EXPECT_FALSE(numberOn({9, 7}));
    const engine::Color marker = driver->pixel(placeOf({9, 7}));
    EXPECT_GT(marker.g, marker.b + 100);
    restart();
    EXPECT_FALSE(gameManager().ShowOrderNumInGibo);
}

TEST_F(BoardView, AForbiddenPointBindsBlackOnly) {
    // Black's F8 G8 and H9 H10 would become two threes crossing at H8. White's stones are
    // scattered along column A, and after eight moves Black is next.
    replay(recordOf("G8 A1 F8 A3 H9 A5 H10 A7"));
    ASSERT_TRUE(driver->findFrame("stone_x"));
    tapPoint(CENTER_POS);
    EXPECT_EQ(board().getDolCnt(), 8);
    // Black plays elsewhere, which passes the turn to White, and the mark goes. The same centre
    // point then takes a white stone.
    tapPoint({14, 14});
    EXPECT_FALSE(driver->findFrame("stone_x"));
    tapPoint(CENTER_POS);
    EXPECT_EQ(board().getDol(CENTER_POS), DOL_WHITE);
}

TEST_F(BoardView, DragsPinchesAndTapsBesideTheBoardPutNothing) {
    replay("");
    driver->tap(view().toWorld({-2, 30}));
    driver->tap(view().toWorld({30, -20}));
    driver->drag(placeOf(CENTER_POS), placeOf(CENTER_POS) + Point(15, 0));
    driver->pinch(placeOf(CENTER_POS), 100, 104);
    EXPECT_EQ(board().getDolCnt(), 0);
    // A slip of 9 still counts as a tap, while the drag of 15 above did not, so the limit lies
    // between them.
    driver->drag(placeOf(CENTER_POS), placeOf(CENTER_POS) + Point(0, 9));
    EXPECT_EQ(board().getLastPos(), CENTER_POS);
}

TEST_F(BoardView, AZoomedBoardStaysInViewAndFollowsTheCursor) {
    replay("", 1.8);
    const Point middle = area().worldBounds().center();
    for (Point way : {Point(2000, 2000), Point(-2000, -2000)}) {
        // A drag far beyond the board's size must stop at its edge, whichever way it goes. The
        // checks allow a margin of 6.
        driver->drag(middle, middle + way);
        EXPECT_TRUE(fillsTheWidth());
        EXPECT_LT(view().worldBounds().y, area().worldBounds().y + 6);
        EXPECT_GT(view().worldBounds().top(), area().worldBounds().top() - 6);
    }
    view().showCursor({4, 7}, true);
    advance(0.3);
    EXPECT_NEAR(placeOf({4, 7}).x, 200, 0.1);

    driver->wheel(middle, -20);
    EXPECT_EQ(area().offset(), Point());
    driver->tap(middle);
    restart();
    EXPECT_EQ(gameManager().BoardScale, 1);
}

TEST_F(BoardView, ADamagedRecordShowsWhatCanBePlayed) {
    // Two characters make a move. "77887" loses its odd last digit, and "777788" loses the
    // repeated point, so both leave 2. The pair "ff" counts as a move and may repeat, so 2000
    // characters, or 1000 pairs, stop at MAX_MOVES.
    const std::pair<std::string, int> cases[] = {{"77887", 2},
                                                 {"777788", 2},
                                                 {"77ff88", 3},
                                                 {"zz\xff\x01", 1},
                                                 {std::string(2000, 'f'), kivoBoard::MAX_MOVES}};
    for (const auto& [record, moves] : cases) {
        replay(record);
        EXPECT_EQ(board().getDolCnt(), moves) << record.substr(0, 10);
        EXPECT_EQ(scene().undo(), moves - 1);
        EXPECT_EQ(scene().playAll(), moves);
    }
}

TEST_F(BoardView, AnIndexOutOfRangeShowsAnEmptyBoard) {
    for (int index : {-1, 5}) {
        // Both indices get the same bad value, so the viewer and the watched game are each started
        // without a valid selection. No record has been added, so 5 is out of range too.
        gameManager()._nGiboIdx = commonSvrMgr::getInstance()->_nSelectedGame = index;
        for (TGAME_TYPE type : {TGAME_VIEW, TGAME_WATCH}) {
            startGame(type);
            scene().putDolOnlineOp(1, CENTER_POS);
            scene().receivePacketCmd(3);
            EXPECT_EQ(scene().playAll(), 0);
        }
    }
}

TEST_F(BoardView, AVariationReturnsToWhereItLeftTheRecord) {
    replay(recordOf("H8 I9 J8 K9"));
    scene().undo();
    scene().undo();
    tapPoint({0, 0});
    tapPoint({1, 1});
    // Two undos left the record at move 2, and the two taps put stones of a variation. The first
    // play drops them and returns to 2, and the next goes on to 3.
    EXPECT_EQ(scene().play(), 2);
    EXPECT_EQ(scene().play(), 3);
    EXPECT_EQ(board().getMoves(), points("H8 I9 J8"));

    tapPoint({0, 0});
    scene().undo();
    // The undo has already taken back the single stone of the variation, so play moves on in the
    // record, from 3 to 4.
    EXPECT_EQ(scene().play(), 4);
    EXPECT_EQ(scene().undoAll(), 0);
}

}  // namespace
