/*
 * Pins down the numbers behind a player's standing: the rating change after a game, the packed
 * history of recent results, and the texts and room bands made from them. The first two parts need
 * no running game, while the last starts one for its localised texts.
 */
#include <climits>

#include "support/game/GameTest.h"
#include "ui_toolkit/Texts.h"

using namespace GAMERESULT;

TEST(Rating, ChangesByTheWorkedValues) {
    // No change exceeds 800 either way, even against `INT_MAX` or `INT_MIN`, where a plain
    // difference of the ratings could overflow.
    const struct {
        int outcome, mine, other, change;
    } cases[] = {
        {+1, 11000, 11000, 539},   {-1, 11000, 11000, -539},   {0, 11000, 11000, 0},  {+1, 11000, 13000, 670},
        {-1, 13000, 11000, -607},  {+1, 27990, 3000, 1},  // A win always gains,
        {-1, 28000, 30000, -1},                           // and a loss always costs.
        {+1, 3000, 22000, 800},    {-1, 12000, 3000, -800},    {0, 3000, 15000, 627}, {0, -20000, 20000, 0},
        {+1, 11000, INT_MAX, 800}, {-1, 11000, INT_MIN, -800},  // Whatever a peer claims.
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::getAddRate(c.outcome, c.mine, c.other), c.change)
            << c.outcome << ": " << c.mine << " against " << c.other;
    }
}

TEST(Statistics, KeepTheLastTenResultsAndTheStreak) {
    userGameData data;
    for (const TRESULT result : {TRESULT_WIN, TRESULT_CANCEL, TRESULT_LOSE, TRESULT_DRAW})
        data.addResult(result, true);
    // Each counted result takes two bits: 39 is 2, 1, 3 in base four, and the cancelled game left
    // nothing.
    EXPECT_EQ(data.recent, 39u);
    EXPECT_EQ(data.streak, -1) << "a draw leaves the streak";
    EXPECT_EQ(data.getBlackMoreForWhite(), 3);

    for (int game = 0; game < 9; ++game) data.addResult(TRESULT_WIN, false);
    GameResult recent;
    recent.setRecentVal(data.recent);
    // Nine wins and the draw fill the ten places, so the first win and the loss have dropped out.
    EXPECT_EQ(std::tuple(recent.wins, recent.losses, recent.draws), std::tuple(9u, 0u, 1u));
    EXPECT_EQ(data.streak, 9);
    // Three games as black less nine as white.
    EXPECT_EQ(data.getBlackMoreForWhite(), -6);

    // The shift leaves zeros in the lowest two bits, where reading starts, so the three results
    // above are not reached.
    recent.setRecentVal(39 << 2);
    EXPECT_EQ(recent.wins + recent.losses + recent.draws, 0u) << "an empty code ends the list";
}

using RatingTextTest = GameTest;

TEST_F(RatingTextTest, GradesAndBandsFollowTheRating) {
    start();
    // A grade spans 1000 points. Below 21000 it is 21 less the thousands, so 15999 gives 6 KYU;
    // from there it is the thousands less 20, so 23999 gives 3 DAN.
    const struct {
        unsigned rating;
        const char* number;
        const char* unit;
        int band;
    } cases[] = {{3000, "18", "KYU", 0}, {3999, "18", "KYU", 0}, {11000, "10", "KYU", 0},
                 {12000, "9", "KYU", 1}, {15999, "6", "KYU", 2}, {20999, "1", "KYU", 5},
                 {21000, "1", "DAN", 5}, {23999, "3", "DAN", 6}, {25500, "5", "DAN", 7},
                 {90000, "70", "DAN", 7}};
    for (const auto& c : cases) {
        gameManager().MyOnlineGameData.rating = c.rating;
        EXPECT_EQ(gameManager().getMyGradeStr(), c.number + std::string(localized(c.unit)));
        EXPECT_EQ(gameManager().getOnlineRoomNo(), c.band) << c.rating;
    }
    EXPECT_EQ(GameManager::getRatingStr(11005), "Rating 1100");
    // Draws are left out of the percentage: 3 wins of 4 decided games are 75. With draws alone
    // nothing is decided, and it shows 100.
    EXPECT_EQ(GameManager::getResultStr({3, 1, 2}), localized("GWLD", 6, 3, 1, 2, 75.0));
    EXPECT_EQ(GameManager::getResultStr({0, 0, 2}), localized("GWLD", 2, 0, 0, 2, 100.0));
}
