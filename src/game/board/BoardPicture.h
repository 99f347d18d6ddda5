#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board_ai/board/kivoBoard.h"
#include "engine/scene/Node.h"

class StoneLayer;
class spDol;

/// The drawing half of the board view: a position with its stones, numbers, forbidden marks, cursor and
/// last-move mark, anchored at its centre.
class BoardPicture : public engine::Node {
public:
    static constexpr float CELL_SIZE = 60;
    static constexpr float BOARD_WIDTH = CELL_SIZE * KIVO::BOARD_SIZE;

    /// The z orders of what lies on the board.
    enum : int {
        Z_FRAME = -10,
        Z_THINKING = 40,
        Z_STONE = 50,
        Z_CURSOR = 100,
        Z_WIN_LOSE = 500,
        Z_AI_CURSOR = 600,
        Z_CANDIDATE = 700,
        Z_WIN_FLOW = 900,
    };

    static engine::Point getPtPosFromPos(const KIVO::POS& pos);
    /// The point in whose cell a place of this node lies; outside the cells, one off the board.
    static KIVO::POS getPosFromPtPos(engine::Point place);

    const kivoBoard& getBoard() const { return _board; }
    KIVO::TDOLTYPE getDol(const KIVO::POS& pos) const { return _board.getDol(pos); }
    int getDolCnt() const { return _board.getDolCnt(); }
    /// Whether the last stone is part of a five or a four.
    bool is4LastPos() const { return _board.is4(_board.getLastPos()); }

    KIVO::POS getCursorPos() const { return _posCursor; }
    /// A point off the board stands for the centre.
    void showCursor(KIVO::POS pos, bool byPlayer);
    void hideCursor();
    /// Marks the computer's choice, and takes the cursor along unless the player has placed it.
    void showAICursor(const KIVO::POS& pos);
    void hideAICursor();
    void showLastPoint(const KIVO::POS& pos);
    void hideLastPoint();

    /// Draws a stone or mark on a point, or clears it, without telling the model.
    void putDolHidden(const KIVO::POS& pos, KIVO::TDOLTYPE type, bool forceMarks);
    /// Shows the first moves of a list on an empty board, and answers how many there were.
    int resetGibo(const std::vector<KIVO::POS>& moves, int count);
    void clearDols(bool keepModel);
    /// Shows the marks when forced to, or when the game shows them on this turn.
    void showBlackX(bool force);
    /// Brings the move numbers in line with the game's setting.
    void showOrderNum();

protected:
    /// Only a board in play follows the game's settings; any other is silent and has no numbers.
    void initPicture(const std::string& record, bool inPlay);
    /// The player should be able to see this point.
    virtual void bringIntoView(KIVO::POS /*pos*/) {}

    kivoBoard _board;
    bool _bCursorMoved = false;

private:
    void drawGrid();
    void drawCoordinates();
    bool showsNumbers() const;
    bool showsMarksThisTurn() const;
    spDol* findDol(KIVO::POS pos) const;

    bool _bInPlay = false;
    KIVO::POS _posCursor;
    KIVO::POS _posLast;
    StoneLayer* _pStones = nullptr;
    Node* _pCursor = nullptr;
    Node* _pAICursor = nullptr;
    Node* _pLastMark = nullptr;
    std::unordered_map<KIVO::POS, spDol*> _mapDol;
};
