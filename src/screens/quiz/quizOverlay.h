#pragma once

#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/popup/popupBase.h"

/// What lies over the board before and after a quiz, and keeps touches from it.
class quizOverlay : public engine::Node {
protected:
    /// Opens a T on the current layer, or answers the one that is open there.
    template <class T, class... Arguments>
    static T* openOnce(Arguments... arguments) {
        const bool isOpen = T::_this && T::_this->parent() == UiContext::current()._pCurLayer;
        return isOpen ? T::_this : openPopup<T>(arguments...);
    }

    /// Covers the window, and answers a node in the middle of the game for the overlay's content.
    Node* addCover();
};
