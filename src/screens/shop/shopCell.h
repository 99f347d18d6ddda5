#pragma once

#include "screens/lists/listRow.h"
#include "screens/shop/ShopTable.h"

class LabelEx;
class shopBuyButton;
namespace engine {
class Sprite;
}

/// One offer of the shop, for money or for watching a video.
class shopCell : public listRow {
public:
    static constexpr float HEIGHT = 140;

    static shopCell* create(float width);
    virtual bool init(float width);

    void resetData(TSHOP_TYPE type, int row);
    void refresh() { resetData(_nType, getIdx()); }
    /// Makes the button of a video offer follow, from now on, whether a video can be shown.
    void chkAvaiableAds();
    void onClick();

private:
    using Node::init;

    const SSHOP_ITEM& getOffer() const { return _g_ShopItem[_nType][getIdx()]; }
    void showVideoOffer();
    void showPaidOffer();
    void playVideo();

    TSHOP_TYPE _nType = TSHOP_REWIND;
    engine::Sprite* _pIcon = nullptr;
    Node* _pPaidLayer = nullptr;
    LabelEx* _pCount = nullptr;
    LabelEx* _pBonus = nullptr;
    Node* _pVideoLayer = nullptr;
    LabelEx* _pMainText = nullptr;
    LabelEx* _pSubText = nullptr;
    shopBuyButton* _pBuyButton = nullptr;
};
