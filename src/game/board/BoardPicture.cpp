/*
 * Draws a board and keeps the picture in step with the model in `_board`. Moves go into the model,
 * whose listener calls putDolHidden; this creates, changes or removes the pictures held in
 * `_mapDol` by position. Cursor, opponent's cursor and last-move mark are separate markers laid
 * over the stones. Move numbers and X marks depend on settings in the game manager and appear only
 * in play, except where marks are forced.
 */
#include "game/board/BoardPicture.h"

#include <cmath>

#include "board_ai/board/GameRecord.h"
#include "engine/scene/Shapes.h"
#include "game/GameManager.h"
#include "game/board/StoneLayer.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

using namespace KIVO;
using engine::Point;
using engine::Sprite;

namespace {

constexpr float kFrameWidth = 920;
constexpr float kWoodScale = 3;
constexpr float kLineWidth = 2;
constexpr engine::Color kLineColor = engine::kBlack.withAlpha(102);
constexpr float kDotRadius = 5;
constexpr engine::Color kDotColor = engine::kBlack.withAlpha(204);
constexpr std::array<POS, 5> kDots{{CENTER_POS, {3, 3}, {11, 11}, {3, 11}, {11, 3}}};
constexpr int kLastLine = BOARD_SIZE - 1;

/// Shows a marker, which is made on first use, on a point of the board.
void showMarker(engine::Node& board, engine::Node*& marker, POS pos, const char* frame,
                const engine::Placement& look) {
    // The look is applied on creation alone; later calls just move the marker and show it, so a
    // different frame or scale would have no effect.
    if (!marker) marker = board.place(Sprite::create(frame), look);
    marker->setPosition(BoardPicture::getPtPosFromPos(pos));
    marker->setVisible(true);
}

void hideMarker(engine::Node* marker) {
    if (marker) marker->setVisible(false);
}

}  // namespace

Point BoardPicture::getPtPosFromPos(const POS& pos) {
    // Gives the middle of the cell: column 3 lies 3.5 cells from the left edge.
    return Point(pos.x + 0.5f, pos.y + 0.5f) * CELL_SIZE;
}

POS BoardPicture::getPosFromPtPos(Point place) {
    // Rounds down, not towards zero: a touch slightly left of the board gives -1, where a plain
    // cast would give 0 and hit the first column. The result may lie off the board, so callers
    // must check it.
    const auto line = [](float coordinate) { return static_cast<int>(std::floor(coordinate / CELL_SIZE)); };
    return {line(place.x), line(place.y)};
}

void BoardPicture::initPicture(const std::string& record, bool inPlay) {
    // Set first, because the replay at the end of this method already asks whether numbers, marks
    // and sounds are wanted.
    _bInPlay = inPlay;
    setSize({BOARD_WIDTH, BOARD_WIDTH});
    setAnchor(engine::anchor::kCenter);
    place(makeDarkBar({kFrameWidth, kFrameWidth}),
          {.at = center(), .z = Z_FRAME, .anchor = engine::anchor::kCenter});
    place(Sprite::create("board_300_7"), {.at = center(), .scale = kWoodScale});
    drawGrid();
    drawCoordinates();
    _pStones = add(engine::make<StoneLayer>(), Z_STONE);
    // Passed as the player's doing, so `_bCursorMoved` is set and showAICursor leaves the cursor
    // where it is.
    showCursor(CENTER_POS, true);

    // The listener and the stone layer must both exist before the moves are replayed, or the
    // stones would enter the model without being drawn.
    _board.setListener([this](const POS& pos, TDOLTYPE type) { putDolHidden(pos, type, false); });
    const std::vector<POS> moves = GameRecord::read(record);
    resetGibo(moves, static_cast<int>(moves.size()));
}

void BoardPicture::drawGrid() {
    engine::Shapes* grid = add(engine::Shapes::create());
    for (int line = 0; line < BOARD_SIZE; ++line) {
        grid->addLine(getPtPosFromPos({0, line}), getPtPosFromPos({kLastLine, line}), kLineWidth, kLineColor);
        grid->addLine(getPtPosFromPos({line, 0}), getPtPosFromPos({line, kLastLine}), kLineWidth, kLineColor);
    }
    for (POS dot : kDots) grid->addDot(getPtPosFromPos(dot), kDotRadius, kDotColor);
}

void BoardPicture::drawCoordinates() {
    for (int line = 0; line < BOARD_SIZE; ++line) {
        // A point on the diagonal serves both edges: its height places the row number, its x the
        // column letter.
        const Point crossing = getPtPosFromPos({line, line});
        // Two-digit numbers start further left, at 12 instead of 15, to line up with the single
        // digits.
        const std::string row = std::to_string(line + 1);
        place(makeDigits(kPlainDigits, row),
              {.at = {row.size() == 1 ? 15 : 12, crossing.y}, .scale = 0.48, .color = palette::kDark})
            ->setLetterSpacing(-6);
        place(makeDigits(kPlainDigits, std::string(1, static_cast<char>('A' + line))),
              {.at = {crossing.x, 12}, .scale = 0.46, .color = palette::kDark});
    }
}

void BoardPicture::showCursor(POS pos, bool byPlayer) {
    if (byPlayer) _bCursorMoved = true;
    // An invalid position puts the cursor in the middle of the board.
    _posCursor = pos.isInvalid() ? CENTER_POS : pos;
    showMarker(*this, _pCursor, _posCursor, "boardCursor", {.z = Z_CURSOR, .scale = 1.2});
    bringIntoView(_posCursor);
}

void BoardPicture::hideCursor() {
    hideMarker(_pCursor);
}

void BoardPicture::showAICursor(const POS& pos) {
    if (pos.isInvalid()) return hideAICursor();
    showMarker(*this, _pAICursor, pos, "stone_white", {.z = Z_AI_CURSOR, .scale = 0.3, .color = {255, 0, 0}});
    // Takes the player's cursor along to the opponent's move only as long as the player has not
    // moved it.
    if (!_bCursorMoved) showCursor(pos, false);
}

void BoardPicture::hideAICursor() {
    hideMarker(_pAICursor);
}

void BoardPicture::showLastPoint(const POS& pos) {
    // Must come before `_posLast` changes, since the old position tells which stone loses its
    // highlight.
    hideLastPoint();
    _posLast = pos;
    if (pos.isInvalid()) return;
    // Without numbers a small yellow dot marks the stone; with them the number itself changes
    // colour.
    if (!showsNumbers()) {
        showMarker(*this, _pLastMark, pos, "stone_white",
                   {.z = Z_CURSOR, .scale = 0.2, .color = {255, 255, 0}});
    } else if (spDol* dol = findDol(pos)) {
        dol->setSpecialNumColor(true);
    }
    bringIntoView(pos);
}

void BoardPicture::hideLastPoint() {
    // Undoes both kinds of highlight, because the numbers may have been switched on or off since
    // it was shown.
    if (spDol* dol = findDol(_posLast)) dol->setSpecialNumColor(false);
    hideMarker(_pLastMark);
}

// Brings the picture of one point into line with the model. An empty point loses its picture, and
// any other type reuses the one that is there or gets a new one.
void BoardPicture::putDolHidden(const POS& pos, TDOLTYPE type, bool forceMarks) {
    if (type == DOL_EMPTY) {
        // Takes the entry out of the map together with the node, so that later passes over
        // `_mapDol` do not touch a removed picture.
        if (const auto entry = _mapDol.extract(pos)) entry.mapped()->removeFromParent();
        return;
    }
    // A new position gets a null entry here, which the next line must fill before it is used.
    spDol*& dol = _mapDol[pos];
    if (!dol) dol = _pStones->addDol(getPtPosFromPos(pos));
    dol->change(type);
    dol->enableNum(isStone(type) && showsNumbers());
    if (isStone(type)) {
        if (_bInPlay && gameManager()._bPutDolEffect) playFx(FX_PUTDOL);
        // Stones set up beforehand are not counted: with 6 of them, the tenth stone gets number 4.
        dol->setNumber(getDolCnt() - gameManager()._nPresetDolCnt);
        showLastPoint(pos);
    }
    // Runs after the change, so that a new mark is hidden or shown by the rule for the present
    // turn.
    showBlackX(forceMarks);
}

int BoardPicture::resetGibo(const std::vector<POS>& moves, int count) {
    clearDols(false);
    // Limits the count to the moves available, so a negative count gives an empty board. The
    // number really played is returned.
    const int played = std::clamp(count, 0, static_cast<int>(moves.size()));
    for (int i = 0; i < played; ++i) _board.putDol(moves[i]);
    if (played > 0 && !moves[played - 1].isInvalid()) showCursor(moves[played - 1], false);
    return played;
}

void BoardPicture::clearDols(bool keepModel) {
    // Must precede the removal, because taking back the highlight looks the stone up in the map.
    showLastPoint(NO_POS);
    // The map is emptied before the first picture goes. With keepModel the position in `_board`
    // survives and only its picture is cleared.
    for (const auto& [pos, dol] : std::exchange(_mapDol, {})) dol->removeFromParent();
    if (!keepModel) _board.clear();
}

void BoardPicture::showBlackX(bool force) {
    const bool shown = force || showsMarksThisTurn();
    for (const auto& [pos, dol] : _mapDol) {
        // Marks are hidden, not removed, so they can return on the next turn. Stones are left
        // alone.
        if (dol->getType() > DOL_EMPTY_MARKER) dol->setVisible(shown);
    }
}

void BoardPicture::showOrderNum() {
    for (const auto& [pos, dol] : _mapDol) dol->enableNum(isStone(dol->getType()) && showsNumbers());
    // The kind of highlight depends on the numbers, so the last move is marked again after
    // switching.
    showLastPoint(_board.getLastPos());
}

bool BoardPicture::showsNumbers() const {
    return _bInPlay && gameManager()._bShowOrderNum;
}

bool BoardPicture::showsMarksThisTurn() const {
    const int turn =
        _board.getTurn() == DOL_BLACK ? GameManager::MARK_ON_BLACK_TURN : GameManager::MARK_ON_WHITE_TURN;
    // A quiz sets only the bit for Black's turn, so its marks vanish while White is to move; the
    // free board sets both bits.
    return _bInPlay && (gameManager()._nShowBlackXFlag & turn) != 0;
}

spDol* BoardPicture::findDol(POS pos) const {
    const auto found = _mapDol.find(pos);
    return found == _mapDol.end() ? nullptr : found->second;
}
