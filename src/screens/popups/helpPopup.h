#pragma once

#include "ui_toolkit/popup/popupBase.h"

class LabelEx;

/// The rules, on pages that are turned with two arrows or a swipe.
class helpPopup : public popupBase {
public:
    /// Without `closable`, the close button appears only once the last page has been reached.
    static helpPopup* create(bool closable);
    virtual bool init(bool closable);

    void setPageNo(int page);
    void onPagePrev();
    void onPageNext();

    bool hitTest(engine::Point) const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    using Node::init;

    void addPages(Node* panel);
    void addPageControls(Node* panel);

    int _nPageNo = 0;
    Node* _pCloseBtn = nullptr;
    /// The pages side by side, which slide behind a window.
    Node* _pPages = nullptr;
    LabelEx* _pPageLabel = nullptr;
};
