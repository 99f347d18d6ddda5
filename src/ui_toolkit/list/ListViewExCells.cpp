// The list's cells: fetching those that come into view and recycling those that leave it.

#include <algorithm>

#include "ui_toolkit/list/ListViewEx.h"

using engine::Point;

void ListViewEx::reloadData() {
    for (const auto& [index, cell] : std::exchange(_mapCellsInUse, {})) {
        releaseCell(cell);
        cell->detach();
    }
    layOutRows();
}

void ListViewEx::updateCellAtIndex(int index) {
    if (!hasRow(index) || index >= askRowCount()) return;
    moveCellOutOfSight(index);
    ListExItem* cell = askCell(index);
    if (!cell) return;
    placeCell(cell, index);
    if (cell->parent() != content()) content()->add(cell);
    _mapCellsInUse[index] = cell;
}

void ListViewEx::insertCellAtIndex(int index) {
    if (index < 0 || index >= askRowCount()) return;
    shiftRows(index, 1);
}

void ListViewEx::removeCellAtIndex(int index) {
    if (!hasRow(index)) return;
    moveCellOutOfSight(index);
    shiftRows(index, -1);
}

void ListViewEx::shiftRows(int from, int by) {
    for (const auto& [index, cell] : std::exchange(_mapCellsInUse, {})) {
        _mapCellsInUse[index >= from ? index + by : index] = cell;
    }
    moveCellsOutOfSightExcept(0, askRowCount() - 1);
    layOutRows();
}

ListExItem* ListViewEx::dequeueCell() {
    if (_queueFreeCells.empty()) return nullptr;
    ListExItem* cell = _queueFreeCells.front();
    engine::keepForFrame(cell);
    _queueFreeCells.pop_front();
    return cell;
}

ListExItem* ListViewEx::cellAtIndex(int index) const {
    const auto found = _mapCellsInUse.find(index);
    return found == _mapCellsInUse.end() ? nullptr : found->second.get();
}

bool ListViewEx::IsVisiableCell(const ListExItem* cell) const {
    return cell && cellAtIndex(cell->getIdx()) == cell;
}

void ListViewEx::showVisibleRows() {
    if (_bLayingOut) return;
    // The data may have shrunk since it was measured.
    const int lastRow = std::min(askRowCount(), measuredRows()) - 1;
    if (lastRow < 0) return;

    const engine::Rect view = content()->transform().inverse().apply(engine::Rect({}, size()));
    const Point start(view.x, isTopDown() ? view.top() : view.y);
    const Point end(view.right(), isTopDown() ? view.y : view.top());
    const int first = std::min(rowAt(start, false).value_or(lastRow), lastRow);
    const int last = std::min(rowAt(end, false).value_or(lastRow), lastRow);

    moveCellsOutOfSightExcept(first, last);
    for (int index = first; index <= last; ++index) {
        if (!_mapCellsInUse.contains(index)) updateCellAtIndex(index);
    }
}

void ListViewEx::placeCell(ListExItem* cell, int index) {
    cell->setAnchor(engine::anchor::kBottomLeft);
    cell->setPosition(rowPosition(index));
    cell->setIdx(index);
}

void ListViewEx::moveCellsOutOfSightExcept(int first, int last) {
    while (!_mapCellsInUse.empty() && _mapCellsInUse.begin()->first < first) {
        moveCellOutOfSight(_mapCellsInUse.begin()->first);
    }
    while (!_mapCellsInUse.empty() && _mapCellsInUse.rbegin()->first > last) {
        moveCellOutOfSight(_mapCellsInUse.rbegin()->first);
    }
}

void ListViewEx::moveCellOutOfSight(int index) {
    const CellRef cell = cellAtIndex(index);
    if (!cell) return;
    releaseCell(cell);
    _mapCellsInUse.erase(index);
    cell->setIdx(ListExItem::kInvalidIndex);
    cell->removeFromParent();
}

void ListViewEx::releaseCell(ListExItem* cell) {
    // The cell is about to show another row, which nobody touched.
    if (cell == _pTouchedCell) dropTouchedCell();
    if (_pDelegate) _pDelegate->tableCellWillRecycle(this, cell);
    if (_fnWillRecycle) _fnWillRecycle(this, cell);
    _queueFreeCells.emplace_back(cell);
}
