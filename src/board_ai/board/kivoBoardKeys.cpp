/*
 * Writes the position as key text and sets the board up from a flip or a box key. Both setups work
 * out the complete move list first and only then call replay, which empties the board, so a
 * failure costs nothing.
 */
#include "board_ai/board/kivoBoard.h"
#include "board_ai/keys/BoxKeyRebuild.h"
#include "board_ai/keys/flipMgr.h"

using namespace KIVO;

std::string kivoBoard::getHashVal(int flip, POS pos, bool withStone) const {
    if (pos.isInvalid()) return _key.getText(flip);
    if (!withStone) return _key.before(pos).getText(flip);
    return isPlayable(pos) ? _key.after(pos).getText(flip) : std::string();
}

bool kivoBoard::setFlip(int flip) {
    if (flip == 0) return true;
    std::vector<POS> moves = getMoves();
    kivoBoard trial;
    for (POS& move : moves) {
        if (!move.isInvalid()) move = flipMgr::getFlipPos(flip, move);
        // The trial evaluates each move, so a flipped black stone that meets a mark is refused
        // here, where replay would silently skip it.
        if (!trial.putDol(move)) return false;
    }
    replay(moves);
    return true;
}

bool kivoBoard::setHashMinData(const boardHashData& key, int flip, POS shift1, POS shift2) {
    const std::optional<PositionKey> position = BoxKeyRebuild::placeStones(key, shift1, shift2);
    if (!position) return false;
    const std::optional<std::vector<POS>> moves = BoxKeyRebuild::findMoveOrder(*position, flip);
    if (moves) replay(*moves);
    return moves.has_value();
}
