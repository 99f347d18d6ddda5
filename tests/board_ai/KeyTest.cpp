/*
 * Checks the keys a board gives for its stones, a compact one from getMinHashVal and a full-board
 * one from getHashVal, both of which can be read through a flip. Fixed strings pin the format
 * first; the later tests compare keys with each other, turn boards, and rebuild positions with
 * setHashMinData. A key that is refused must leave the board as it was.
 */
#include "board_ai/EngineTest.h"
#include "board_ai/keys/flipMgr.h"
#include "lab/core/Positions.h"
#include "lab/core/Records.h"

using namespace KIVO;
using lab::boardOf;

namespace {

using Keys = EngineTest;

// Flips 5 and 6 undo each other (11 - 5 = 6); every other flip is its own inverse.
int inverseOf(int flip) {
    return flip == 5 || flip == 6 ? 11 - flip : flip;
}

TEST_F(Keys, HaveTheStoredFormat) {
    EXPECT_EQ(boardOf("77").getMinHashVal(0).strKey(), "33004000");
    EXPECT_EQ(boardOf("7787").getMinHashVal(0).strKey(), "43001800");
    EXPECT_EQ(boardOf("7787").getMinHashVal(1).strKey(), "43002400");
    EXPECT_EQ(boardOf("7787").getMinHashVal(4).strKey(), "34004200");
    EXPECT_EQ(boardOf("00ee").getMinHashVal(0).strKey(), "ff40" + std::string(110, '0') + "80");

    EXPECT_EQ(kivoBoard().getHashVal(), std::string(116, '0'));
    const kivoBoard board = boardOf("0010");
    EXPECT_EQ(board.getHashVal(), "0260" + std::string(112, '0'));
    // With false the key is that of the board without the stone on the point; with true, two lines
    // down, a stone of the side to move is added. Flip 3 turns (x,y) into (14-x,14-y), so black on
    // (0,0) and (2,0) reads as ee and ce. Adding to a taken point gives an empty key.
    EXPECT_EQ(board.getHashVal(0, {1, 0}, false), boardOf("00").getHashVal());
    EXPECT_EQ(board.getHashVal(3, {2, 0}, true), boardOf("eedece").getHashVal());
    EXPECT_EQ(board.getHashVal(0, {1, 0}, true), "");
}

TEST_F(Keys, OfAFlipAreThoseOfTheBoardTurnedBack) {
    const kivoBoard board = lab::middleGames().front();
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        kivoBoard turned = board;
        // Reading through a flip equals turning the board by the inverse flip and reading it
        // plainly: for flip 5 the board is turned by 6.
        ASSERT_TRUE(turned.setFlip(inverseOf(flip)));
        EXPECT_EQ(board.getMinHashVal(flip), turned.getMinHashVal(0)) << flip;
        EXPECT_EQ(board.getHashVal(flip), turned.getHashVal()) << flip;
    }
}

TEST_F(Keys, RebuildTheirPositionUnderEveryFlip) {
    std::vector<kivoBoard> boards = lab::middleGames();
    // Off centre, at each edge, and in a corner.
    for (const char* record : {"3334454655", "770786", "77e786", "777086", "777e86", "770ee7", "77e07e"}) {
        boards.push_back(boardOf(record));
    }
    for (const kivoBoard& board : boards) {
        for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
            kivoBoard rebuilt;
            ASSERT_TRUE(rebuilt.setHashMinData(board.getMinHashVal(0), flip)) << board.getGiboData();
            EXPECT_EQ(rebuilt.getMinHashVal(flip), board.getMinHashVal(0)) << board.getGiboData();
            // A rebuilt position is shifted so that a black stone stands on the centre, wherever
            // the stones stood before.
            EXPECT_EQ(rebuilt.getDol(CENTER_POS), DOL_BLACK);
            // The record of the rebuilt board must be playable from the first move and lead to the
            // same position.
            EXPECT_EQ(boardOf(rebuilt.getGiboData()).getKey(), rebuilt.getKey());
        }
    }
}

TEST_F(Keys, ThatAreDamagedOrUnplayableAreRefusedAndChangeNothing) {
    const auto changed = [](const char* record, auto change) {
        boardHashData key = boardOf(record).getMinHashVal(0);
        change(key);
        return key;
    };
    // Whichever stone of a three by three block comes last makes a double three.
    const auto blackBlock = [] {
        boardHashData key = boardHashData::ofEmptyBox({15, 15});
        // Nine black stones fill (6,6) to (8,8), for example i = 5 gives (8,7). The eight
        // scattered white ones make the counts fit, so only the order of moves can be the reason
        // to refuse.
        for (int i = 0; i < 9; ++i) key.addStone({6 + i % 3, 6 + i / 3}, DOL_BLACK);
        for (POS pos : {POS{0, 1}, {0, 4}, {0, 11}, {1, 0}, {4, 0}, {11, 0}, {14, 3}, {3, 14}})
            key.addStone(pos, DOL_WHITE);
        return key;
    };
    // In 77ff88 white passes, which leaves two black stones and no white one. The stones of 00ee
    // stand in opposite corners, so there is no room to shift the black one to the centre.
    const std::pair<const char*, boardHashData> cases[] = {
        {"empty", {}},
        {"too short", changed("7788", [](boardHashData& key) { --key.length; })},
        {"too long", changed("7788", [](boardHashData& key) { key.length = 1000; })},
        {"no such cell", changed("7788",
                                 [](boardHashData& key) {
                                     key.addStone({1, 1}, DOL_WHITE);
                                 })},
        {"too many black stones", boardOf("77ff88").getMinHashVal(0)},
        {"no order of moves is allowed", blackBlock()},
        {"no stone", boardHashData::ofEmptyBox({15, 15})},
        {"no stone in a small box", boardHashData::ofEmptyBox({2, 1})},
        {"no black stone can be on the centre", boardOf("00ee").getMinHashVal(0)},
    };
    for (const auto& [what, key] : cases) {
        kivoBoard board = boardOf("1234");
        EXPECT_FALSE(board.setHashMinData(key)) << what;
        EXPECT_EQ(board.getGiboData(), "1234") << what;
    }
}

}  // namespace
