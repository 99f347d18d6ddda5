#pragma once

#include <string>

#include "screens/popups/inputPopupBase.h"
#include "ui_toolkit/LiveInstance.h"

class LabelEx;
class customEditBox;

/// Asks for a new nickname, stores it and tells the server. The banner is hidden meanwhile.
class inputNicknamePopup : public LiveInstance<inputNicknamePopup, inputPopupBase> {
public:
    static inputNicknamePopup* create(const std::string& name);
    virtual bool init(const std::string& name);

    /// Shows the player's present name.
    void changeGCInfo();

protected:
    void onRemoved() override;

private:
    using Node::init;

    void onTextChanged();
    void onOk() override;

    customEditBox* _pEditBox = nullptr;
    LabelEx* _pCurName = nullptr;
};
