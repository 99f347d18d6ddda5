#pragma once

#include "engine/ui/ScrollView.h"

class ListExItem;
class ListViewEx;

/// Supplies the rows of a list.
class ListViewExDataSource {
public:
    virtual ~ListViewExDataSource() = default;

    /// The common size, unless overridden.
    virtual engine::Size tableCellSizeForIndex(ListViewEx* list, int /*index*/) {
        return cellSizeForTable(list);
    }
    virtual engine::Size cellSizeForTable(ListViewEx* list) = 0;
    /// A cell filled for that row: one from `dequeueCell` when there is one.
    virtual ListExItem* tableCellAtIndex(ListViewEx* list, int index) = 0;
    virtual int numberOfCellsInTableView(ListViewEx* list) = 0;
};

/// Hears what happens to the rows of a list.
class ListViewExDelegate : public engine::ScrollViewDelegate {
public:
    /// A tap calls both forms; the point is in the cell's space.
    virtual void tableCellTouched(ListViewEx*, ListExItem*) {}
    virtual void tableCellTouched(ListViewEx*, ListExItem*, engine::Point) {}
    virtual void tableCellLongTouched(ListViewEx*, ListExItem*) {}
    virtual void tableCellHighlight(ListViewEx*, ListExItem*) {}
    virtual void tableCellUnhighlight(ListViewEx*, ListExItem*) {}
    /// The cell is about to leave the list.
    virtual void tableCellWillRecycle(ListViewEx*, ListExItem*) {}
};
