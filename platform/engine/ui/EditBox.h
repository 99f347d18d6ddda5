#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void onEditingBegan(EditBox&) {}
    /// The player, not `setText`, has changed the text.
    virtual void onTextChanged(EditBox&, const std::string& /*text*/) {}
    virtual void onReturn(EditBox&) {}
};

/// One line of editable text without a background, anchored at its bottom left. A tap gives it the keyboard
/// and places the caret; Enter, disabling it or leaving the stage ends the editing.
class EditBox : public Node, private TextReceiver {
public:
    static EditBox* create(Size size);
    explicit EditBox(Size size);
    ~EditBox() override;

    std::string text() const;
    /// Keeps as many characters behind the caret as there were, so that a filter does not displace it.
    void setText(std::string_view text);
    void setFont(const TextStyle& style, Color color);
    /// What is shown while there is no text.
    void setPlaceholder(std::string_view text, const TextStyle& style, Color color);
    /// In characters.
    void setMaxLength(std::size_t length) { _maxLength = length; }
    void setDigitsOnly(bool on) { _digitsOnly = on; }
    /// Shows a dot for each character.
    void setMasked(bool on);
    void setEnabled(bool enabled);
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    void beginEditing();
    void endEditing();

    void onTouchEnded(const Touch& touch) override;
    void onExit() override { endEditing(); }

private:
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onEditKey(EditKey key) override;
    void onKeyboardLost() override { endEditing(); }

    bool accepts(char32_t character) const;
    void erase(std::size_t index);
    void announceChange();
    std::string shown(std::u32string_view text) const;
    float widthBefore(std::size_t index) const;
    std::size_t indexNearest(float x) const;
    void refresh();
    void placeCaret(float x);

    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::size_t _maxLength = std::u32string::npos;
    bool _digitsOnly = false;
    bool _masked = false;
    bool _editing = false;
    EditBoxDelegate* _delegate = nullptr;

    /// Holds the text with its marks, and slides to keep the caret in view.
    Node* _line;
    Label* _label;
    Label* _placeholder;
    Node* _caretMark;
    Node* _compositionMark;
};

}  // namespace engine
