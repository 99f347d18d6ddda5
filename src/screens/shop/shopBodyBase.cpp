/*
 * Fills a page with a list for which the page itself is data source and delegate. The list asks
 * back for cell sizes and cells, and each cell is pointed at the page's item type and a row of the
 * shop table.
 */
#include "screens/shop/shopBodyBase.h"

#include "screens/shop/shopCell.h"
#include "ui_toolkit/list/ListViewEx.h"

shopBodyBase* shopBodyBase::create(TSHOP_TYPE type, engine::Size size) {
    return engine::create<shopBodyBase>(type, size);
}

bool shopBodyBase::init(TSHOP_TYPE type, engine::Size size) {
    // This must be set before reloadData, since the row count and the cells depend on it.
    _nType = type;
    setSize(size);
    ListViewEx* const list = add(ListViewEx::create(size, this, this));
    list->_fEndPadding = 4;
    list->setCascadesOpacity(true);
    list->reloadData();
    return true;
}

engine::Size shopBodyBase::cellSizeForTable(ListViewEx* list) {
    return {list->width(), shopCell::HEIGHT};
}

ListExItem* shopBodyBase::tableCellAtIndex(ListViewEx* list, int index) {
    // The cell may have shown another row before, so resetData has to set everything that differs
    // between offers.
    shopCell* const cell = list->dequeueOrCreate<shopCell>(list->width());
    cell->resetData(_nType, index);
    return cell;
}
