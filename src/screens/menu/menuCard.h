#pragma once

#include <string_view>

#include "ui_toolkit/panel/woodPanel.h"

class LabelEx;

/// A wooden card of a menu page. Its content is a column, built from the bottom up, that is centred in the
/// golden rim and shrinks to fit it.
class menuCard : public woodPanel {
protected:
    static constexpr float CAPTION_HEIGHT = 36;

    /// `naturalHeight` is the card's height up to which the spacing stays at its least.
    bool initCard(engine::Size size, float naturalHeight);

    /// Stands a node on the column, `squeeze` less than the spacing above what is there.
    template <class T>
    T* stack(T* node, float squeeze) {
        stackNode(node, squeeze);
        return node;
    }
    /// Ends the column in the same way, and fits it.
    void finishColumn(float squeeze);

    /// A golden strip across the column, and a caption for it.
    Node* makeColumnStrip(float height) const;
    static LabelEx* addCaption(Node* strip);
    static void setCaption(LabelEx* caption, std::string_view text);

private:
    void stackNode(Node* node, float squeeze);

    Node* _pColumn = nullptr;
    float _fSpacing = 0;
    float _fColumnTop = 0;
};
