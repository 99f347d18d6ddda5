/*
 * Replays text records into boards move by move and writes points back as text. forEachRecord
 * passes each line through boardOf to the visitor, and an error gains its context on the way out:
 * the move in boardOf, then the line number here.
 */
#include "lab/core/Records.h"

#include <istream>
#include <stdexcept>

#include "board_ai/board/GameRecord.h"

namespace lab {
namespace {

constexpr int kPassCode = 0xff;

}  // namespace

kivoBoard boardOf(std::string_view record) {
    // With the whole text checked first, the loop below meets complete pairs of hexadecimal digits
    // only. An empty record passes and gives a board without moves.
    if (record.size() % 2 != 0 ||
        record.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw std::invalid_argument("a record is two hexadecimal digits for each move");
    }
    kivoBoard board;
    for (std::size_t at = 0; at < record.size(); at += 2) {
        const std::string_view code = record.substr(at, 2);
        const int number = KIVO::POS::hex2dec(code);
        const bool pass = number == kPassCode;
        const KIVO::POS move = pass ? KIVO::NO_POS : KIVO::POS::fromCode(number);
        const auto refuse = [&](const std::string& why) {
            // The refused move is not on the board yet, hence the 1 added to the count.
            throw std::invalid_argument("move " + std::to_string(board.getDolCnt() + 1) + ", " +
                                        std::string(code) + ", " + why);
        };
        // The game takes any code off the board for a pass; here only the pass itself is one.
        if (move.isInvalid() && !pass) refuse("is off the board");
        // These checks come before putDol so that each cause gets its own message; what putDol
        // still refuses is a surplus pass or a forbidden point.
        if (board.getWinner() != KIVO::DOL_INVALID) refuse("comes after the end of the game");
        if (KIVO::isStone(board.getDol(move))) refuse("is on a stone");
        if (!board.putDol(move)) refuse(move.isInvalid() ? "is one too many" : "is forbidden");
    }
    return board;
}

void forEachRecord(std::istream& lines, const std::function<void(const kivoBoard&)>& visit) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // std::getline removes only the line feed, and boardOf would refuse the carriage return of
        // a Windows line ending.
        if (line.ends_with('\r')) line.pop_back();
        try {
            visit(boardOf(line));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

std::string hexOf(KIVO::POS pos) {
    return GameRecord::write({&pos, 1});
}

}  // namespace lab
