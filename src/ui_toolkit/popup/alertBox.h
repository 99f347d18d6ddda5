#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui_toolkit/popup/popupBase.h"

/// The modal message box, with up to three buttons, each of which closes it.
class alertBox : public popupBase {
public:
    enum TBTN_TYPE { BTN_OK, BTN_YES, BTN_NO };
    using Callback = std::function<void()>;

    static constexpr int kDimOpacity = 80;
    /// A button's tag is this plus its kind.
    static constexpr int kFirstButtonTag = 1000;

    /// Opens a box without buttons on the current layer.
    static alertBox* create(const std::string& message, const Callback& unused = {},
                            int dimOpacity = kDimOpacity);
    virtual bool init(const std::string& message, const Callback& unused, int dimOpacity);

    /// Adds the button of a kind at the right, in place of an earlier one; an unknown kind is ignored.
    void addBtn(int kind, Callback callback = {});
    void removeBtn(int kind);
    void onClick(int kind);
    /// Answers as the first button that has a callback would.
    void onAndroidBackPress() override;

private:
    struct SBtnItem {
        int kind;
        spriteButton* button;
        Callback callback;
    };

    void answer(Callback callback);
    void rePositionBtn();

    engine::Node* _pPanel = nullptr;
    engine::Node* _pMessage = nullptr;
    std::vector<SBtnItem> _vecBtn;
};

/// Opens a message box with an OK button.
alertBox* showAlert(const std::string& message, alertBox::Callback onOk = {});

/// Whether the network is available; when it is not, tells the player so.
bool requireNetwork();
