/*
 * Declares a page that keeps nothing but its item type and answers its list's questions from the
 * shop table.
 */
#pragma once

#include "screens/shop/ShopTable.h"
#include "ui_toolkit/list/ListViewExDelegate.h"

/// A page of the shop: the offers for one kind of item.
class shopBodyBase : public engine::Node, public ListViewExDataSource, public ListViewExDelegate {
public:
    static shopBodyBase* create(TSHOP_TYPE type, engine::Size size);
    virtual bool init(TSHOP_TYPE type, engine::Size size);
    virtual void startAnimation() {}
    virtual void changeGCInfo() {}

    // The count comes from the same table dimensions as the offers, so the indexes from 0 up to it
    // are valid rows of _g_ShopItem for this type.
    int numberOfCellsInTableView(ListViewEx*) override { return _g_ShopMaxCnt[_nType]; }
    engine::Size cellSizeForTable(ListViewEx* list) override;
    ListExItem* tableCellAtIndex(ListViewEx* list, int index) override;

private:
    using Node::init;

    // It indexes the shop tables directly, so it must be a real kind and not TSHOP_NONE.
    TSHOP_TYPE _nType = TSHOP_REWIND;
};
