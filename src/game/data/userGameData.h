#pragma once

#include <algorithm>
#include <string>

#include "_common/json/JsonFwd.h"
#include "ui_toolkit/display/GameResultKind.h"

/// Counts of games won, lost and drawn.
struct GameResult {
    unsigned wins = 0;
    unsigned losses = 0;
    unsigned draws = 0;

    void setWLD(unsigned won, unsigned lost, unsigned drawn) { *this = {won, lost, drawn}; }
    /// With true, turns to the opponent's view.
    void setInverse(bool inverse);
    /// Counts the last ten games of a `userGameData::recent`.
    void setRecentVal(unsigned recent);
    /// As setRecentVal(), and answers the value with one more game in it; a cancelled game adds none.
    unsigned changeRecentVal(unsigned recent, GAMERESULT::TRESULT result);
};

/// One player's statistics.
struct userGameData {
    static constexpr unsigned INITIAL_RATING = 11000;

    /// The place in the server's ranking; 0 for none.
    unsigned rank = 0;
    /// In tenths of the points shown.
    unsigned rating = INITIAL_RATING;
    /// The latest results, two bits each, the newest lowest.
    unsigned recent = 0;
    unsigned wins = 0;
    unsigned losses = 0;
    unsigned draws = 0;
    unsigned blackWins = 0;
    unsigned blackLosses = 0;
    unsigned blackDraws = 0;
    /// Wins in a row, or losses in a row negated.
    int streak = 0;
    std::string country = "xx";

    /// Resets all but the rank.
    void clear() { *this = {.rank = rank}; }
    /// Takes a rank from the server, which says -1 for none.
    void setRank(int serverRank) { rank = static_cast<unsigned>(std::max(serverRank, 0)); }
    /// Counts a finished game in the recent results, the totals and the streak; the rating is not touched.
    void addResult(GAMERESULT::TRESULT result, bool asBlack);

    unsigned getTotalCnt() const { return wins + losses + draws; }
    unsigned getBlackCnt() const { return blackWins + blackLosses + blackDraws; }
    unsigned getWhiteCnt() const { return getTotalCnt() - getBlackCnt(); }
    int getBlackMoreForWhite() const { return static_cast<int>(getBlackCnt() - getWhiteCnt()); }

    /// Writes the counters as members of the open object.
    void writeJsonData(JsonWriter& writer) const;
    /// Clears the record and reads the counters; false unless all are there. A custom name or picture beside
    /// them is the online opponent's, and is taken over.
    bool readJsonData(const JsonValue& object);

    /// What the online opponent is told: this record, with the player's name and picture. Never holds a "|",
    /// which separates the fields of a game message.
    std::string makeJsonStr(bool withPlatformNames) const;
    /// Reads what makeJsonStr() wrote; false, with the record cleared, for anything else.
    bool parse(const std::string& text);
};
