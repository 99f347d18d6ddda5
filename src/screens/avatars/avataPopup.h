#pragma once

#include <string>

#include "screens/shop/shopPopupDelegate.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/list/ListViewExDelegate.h"
#include "ui_toolkit/popup/popupBase.h"

class avataPopupDelegate;
class spCoin;

/// The chooser of the player's picture, in which avatars are also bought.
class avataPopup : public LiveInstance<avataPopup, popupBase>,
                   public ListViewExDataSource,
                   public ListViewExDelegate,
                   public shopPopupDelegate {
public:
    static avataPopup* create();
    bool init() override;

    void onClose() override;
    void shopValueChanged() override;

    int numberOfCellsInTableView(ListViewEx* list) override;
    engine::Size cellSizeForTable(ListViewEx* list) override;
    ListExItem* tableCellAtIndex(ListViewEx* list, int index) override;
    using ListViewExDelegate::tableCellTouched;
    void tableCellTouched(ListViewEx* list, ListExItem* cell, engine::Point point) override;

    /// The opener sets this right after `create`.
    avataPopupDelegate* _pDelegate = nullptr;

private:
    void addHeader(Node* panel);
    void addList(Node* panel);
    void openShop();
    /// False when the avatar could not be had, which the player has then been told.
    bool buy(int number);
    void choose(const std::string& customImgUrl);

    spCoin* _pCoin = nullptr;
    ListViewEx* _pList = nullptr;
};
