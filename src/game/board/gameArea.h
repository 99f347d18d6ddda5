#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board_ai/board/Pos.h"
#include "engine/ui/ZoomView.h"
#include "ui_toolkit/LiveInstance.h"

class badukBoard;

/// The window onto the board of a game: it zooms, keeps the board in view and turns taps into points. The
/// scene and the panels give their board commands through it.
class gameArea : public LiveInstance<gameArea, engine::ZoomView>, public engine::ScrollViewDelegate {
public:
    static gameArea* create(const std::string& record);
    bool init(const std::string& record);

    badukBoard* getBoardView() const { return _pBoard; }
    void setCenterPos(engine::Point position);

    // Stones.

    /// Plays the side to move at the cursor; false on a stone, or on a mark when black is to move. `cell`
    /// receives what was there.
    bool putDol(KIVO::TDOLTYPE* cell = nullptr);
    /// The same on a given point; also false off the board.
    bool putDolOnlineOp(const KIVO::POS& pos);
    /// Takes back up to `count` moves; true when there were that many.
    bool undo(int count);
    void resetGibo(const std::vector<KIVO::POS>& moves, int count);
    void reset();
    void game();

    int getDolCnt() const;
    std::string getGiboData() const;
    /// The cursor's point; no point on an empty board.
    KIVO::POS getLastPos() const;
    bool is4LastPos() const;

    // Marks.

    void showOrderNum(bool on);
    void showBlackX(bool force);
    void hideCursor();
    /// Shows or hides the known winning points; true when some are shown.
    bool showWinPos(bool show);

    // The computer player and its books.

    void RetryThink();
    void stopAiThink();
    void rmBest();
    void insBest();
    void rmWL();

    // The view.

    void setZoomScale(float zoom) { setZoom(zoom); }
    void setZoomScaleInDuration(float zoom, float seconds);
    /// Scrolls a point away from the edges of the view.
    void autoScroll(KIVO::POS pos);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    void onTap(KIVO::POS pos);
    void putVariationDol();

    badukBoard* _pBoard = nullptr;
    /// Where the only finger came down.
    std::optional<engine::Point> _ptTouchBegan;
    double _fSavedZoom = 1;
};
