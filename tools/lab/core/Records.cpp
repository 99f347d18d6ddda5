#include "lab/core/Records.h"

#include <istream>
#include <stdexcept>

#include "board_ai/board/GameRecord.h"

namespace lab {

kivoBoard boardOf(std::string_view record) {
    if (record.size() % 2 != 0 ||
        record.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw std::invalid_argument("a record is two hexadecimal digits for each move");
    }
    kivoBoard board;
    for (KIVO::POS move : GameRecord::read(record)) {
        const auto refuse = [&](const std::string& why) {
            throw std::invalid_argument("move " + std::to_string(board.getDolCnt() + 1) + ", " + hexOf(move) +
                                        ", " + why);
        };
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
