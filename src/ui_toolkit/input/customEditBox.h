#pragma once

#include <functional>
#include <string>

#include "engine/ui/EditBox.h"

/// A framed one-line input that filters what is typed, anchored at its bottom left.
class customEditBox : public engine::Node, private engine::EditBoxDelegate {
public:
    enum InputType : int {
        TEXT,      ///< Without quotes and slashes.
        NUMBER,    ///< Digits.
        PASSWORD,  ///< Six masked digits.
    };

    static customEditBox* create(InputType type, engine::Size size, const std::string& placeholder = "input");
    bool init(InputType type, engine::Size size, const std::string& placeholder);

    /// Without white space at its ends.
    std::string getText() const;
    void setText(const std::string& text);
    void setEnabled(bool enabled) { _pEditBox->setEnabled(enabled); }
    void setFocusColor(bool on);
    /// Takes the keyboard, as a tap on the field does.
    void beginEditing() { _pEditBox->beginEditing(); }

    /// Called after each change that the player makes.
    std::function<void()> _textChangedCallback;

private:
    void onEditingBegan(engine::EditBox&) override { setFocusColor(true); }
    void onTextChanged(engine::EditBox&, const std::string& text) override;
    void onReturn(engine::EditBox&) override;

    void addEditBox(const std::string& placeholder);
    bool takesDigits() const { return _nType == NUMBER || _nType == PASSWORD; }
    std::string filtered(const std::string& text) const;

    engine::Node* _pFrame = nullptr;
    engine::EditBox* _pEditBox = nullptr;
    InputType _nType = TEXT;
};
