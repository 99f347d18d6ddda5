// The list's touches: taps, long touches and highlights of rows.

#include "engine/ui/Reach.h"
#include "ui_toolkit/list/ListViewEx.h"

using engine::Point;
using engine::Touch;

namespace {

/// How far up or down a touch may move and still be a tap or a long touch.
constexpr float kMoveLimit = 10;
constexpr float kLongTouchSeconds = 1;
constexpr std::string_view kLongTouchKey = "schedule_key_long_touch";

bool hasMoved(const Touch& touch) {
    return std::abs(touch.position.y - touch.start.y) > kMoveLimit;
}

}  // namespace

bool ListViewEx::hitTest(Point world) const {
    const auto [left, bottom, right, top] = _hitMargins;
    return engine::Rect(-left, -bottom, left + width() + right, bottom + height() + top)
        .contains(toLocal(world));
}

bool ListViewEx::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    _setActiveTouches.insert(touch.id);
    if (_setActiveTouches.size() == 1) {
        touchRow(touch);
    } else {
        dropTouchedCell();
    }
    return true;
}

void ListViewEx::touchRow(const Touch& touch) {
    const std::optional<int> row = rowAt(content()->toLocal(touch.position), true);
    _pTouchedCell = row ? cellAtIndex(*row) : nullptr;
    if (!_pTouchedCell) return;
    after(
        kLongTouchSeconds, [this] { onLongTouch(); }, kLongTouchKey);
    notifyHighlight(_pTouchedCell, true);
}

void ListViewEx::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (hasMoved(touch)) cancelTimer(kLongTouchKey);
}

void ListViewEx::onLongTouch() {
    const CellRef cell = dropTouchedCell();
    if (_pDelegate) _pDelegate->tableCellLongTouched(this, cell);
    if (_fnLongTouched) _fnLongTouched(this, cell);
}

void ListViewEx::onTouchEnded(const Touch& touch) {
    const CellRef cell = dropTouchedCell();
    endTouch(touch);
    if (cell && worldBounds().contains(touch.position) && !hasMoved(touch) &&
        engine::isStillReachable(*this, touch)) {
        notifyTouched(cell, cell->toLocal(touch.position));
    }
}

void ListViewEx::onTouchCancelled(const Touch& touch) {
    dropTouchedCell();
    endTouch(touch);
}

void ListViewEx::endTouch(const Touch& touch) {
    _setActiveTouches.erase(touch.id);
    _bOwnAutoScroll = false;
    endDrag(touch);
}

ListViewEx::CellRef ListViewEx::dropTouchedCell() {
    cancelTimer(kLongTouchKey);
    CellRef cell = std::exchange(_pTouchedCell, nullptr);
    if (cell) notifyHighlight(cell, false);
    return cell;
}

void ListViewEx::notifyHighlight(ListExItem* cell, bool on) {
    if (_pDelegate && on) _pDelegate->tableCellHighlight(this, cell);
    if (_pDelegate && !on) _pDelegate->tableCellUnhighlight(this, cell);
    if (_fnHighlight) _fnHighlight(this, cell, on);
}

void ListViewEx::notifyTouched(ListExItem* cell, Point point) {
    if (_pDelegate) {
        _pDelegate->tableCellTouched(this, cell);
        _pDelegate->tableCellTouched(this, cell, point);
    }
    if (_fnTouched) _fnTouched(this, cell);
}
