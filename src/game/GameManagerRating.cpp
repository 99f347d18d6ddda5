// Rating arithmetic, and the texts by which ratings, grades and records are shown.

#include <algorithm>
#include <cmath>

#include "_common/localization/LocalizeManager.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"
#include "online/match/gameCenterMpSvr.h"

namespace {

/// Changes shrink as the ratings approach this one.
constexpr double kSettledRating = 28000;
// Limits the change in either direction.
constexpr int kLargestChange = 800;

/// How much a game counts. A win weighs by the player's own rating; a loss or a draw also by a third of the
/// opponent's, so that losing to a strong player costs less.
double gameWeight(bool won, double mine, double other) {
    // For a win at 18000 the headroom is 10000. For a loss at 18000 to a player of 24000 it is
    // 28000 - (24000 + 36000) / 3 = 8000, which weighs less.
    const double headroom =
        won ? kSettledRating - mine : std::trunc((other + 2 * mine) / -3 + kSettledRating);
    // The lower bound keeps the base positive: a rating above kSettledRating would give a negative
    // one, whose fractional power is not a number.
    return std::pow(std::max(headroom, 1.0) / 1000, 1.2);
}

}  // namespace

double GameManager::getWinRate(int mine, int other) {
    // Equal ratings give 0.5; against an opponent 4000 points higher it is 1 / (2.7 + 1), about
    // 0.27. The subtraction is done in double, so it cannot overflow.
    return 1 / (std::pow(2.7, (static_cast<double>(other) - mine) / 4000) + 1);
}

int GameManager::getAddRate(int outcome, int mine, int other) {
    const int direction = (outcome > 0) - (outcome < 0);
    // Turns the sign of the outcome into 1 for a win, 0.5 for a draw and 0 for a loss. A win
    // between two players of 18000 then gives 15.85 * 3.6 * 0.5 * 10, cut to 285.
    const double score = 0.5 + 0.5 * direction;
    const double change =
        std::trunc(gameWeight(outcome > 0, mine, other) * 3.6 * (score - getWinRate(mine, other)) * 10);
    // A win still earns one point and a loss costs one when the result rounds to nothing; a draw
    // leaves the rating alone.
    if (change == 0) return direction;
    if (std::abs(change) > kLargestChange) return direction * kLargestChange;
    return static_cast<int>(change);
}

std::string GameManager::getRatingStr(int rating) {
    // Shown at a tenth of the stored value: 18250 appears as 1825.
    return StrUtil::format("%s %d", localized("Rating"), rating / 10);
}

std::string GameManager::getGradeStr(unsigned rating) {
    constexpr int kFirstDan = 21;
    constexpr int kLowestKyu = 18;
    // Kyu grades count down and dan grades up: 20999 is 1 kyu, 21000 is 1 dan, and 25400 is 5 dan.
    // Anything below 4000 stays at 18 kyu.
    const int thousands = static_cast<int>(rating / 1000);
    if (thousands >= kFirstDan) return StrUtil::format("%d%s", thousands - kFirstDan + 1, localized("DAN"));
    return StrUtil::format("%d%s", std::min(kFirstDan - thousands, kLowestKyu), localized("KYU"));
}

std::string GameManager::getResultStr(const GameResult& result) {
    const auto [wins, losses, draws] = result;
    const double decided = static_cast<double>(wins) + losses;
    // Draws are left out of the percentage but not of the total: 3 wins, 1 loss and 2 draws show 6
    // games and 75 percent. Without a decided game it is 100, which also avoids dividing by zero.
    const float percent = decided == 0 ? 100 : static_cast<float>(wins * 100.0 / decided);
    // The translated text must take four integers and then a double, in this order, in every
    // language.
    return StrUtil::format(localized("GWLD"), static_cast<int>(wins + losses + draws), static_cast<int>(wins),
                           static_cast<int>(losses), static_cast<int>(draws), static_cast<double>(percent));
}

std::string GameManager::getAIGradeStr(int level) const {
    return StrUtil::format("%s %d", localized("A.I Level"), levelOrSelected(level) + 1);
}

std::string GameManager::getAIRatingStr() const {
    return getRatingStr(getAiLevelInfo(AiLevel).aiRating);
}

std::string GameManager::getMyRatingStr() const {
    return getRatingStr(static_cast<int>(MyOnlineGameData.rating));
}

std::string GameManager::getMyGradeStr() const {
    return getGradeStr(MyOnlineGameData.rating);
}

std::string GameManager::getOtherRatingStr() {
    return getRatingStr(static_cast<int>(gameCenterMpSvr::getInstance()->_opGameData.rating));
}

std::string GameManager::getOtherGradeStr() {
    return getGradeStr(gameCenterMpSvr::getInstance()->_opGameData.rating);
}
