/*
 * Keeps the pointer to the current game context and the stack of open popups, whose last entry
 * gets the back key.
 */
#include "ui_toolkit/UiContext.h"

#include <algorithm>
#include <cassert>

#include "ui_toolkit/popup/popupBaseDelegate.h"

namespace {
constexpr float kJapaneseFontScale = 0.878f;
constexpr float kFontScale = 0.99f;
}  // namespace

UiContext::UiContext() {
    _pCurrent = this;
}

UiContext::~UiContext() {
    // A context built later has taken the pointer over, and must keep it.
    if (_pCurrent == this) _pCurrent = nullptr;
}

UiContext& UiContext::current() {
    assert(_pCurrent && "the game manager is created before any widget");
    return *_pCurrent;
}

void UiContext::insertPopup(popupBaseDelegate* popup) {
    _vecPopup.push_back(popup);
}

void UiContext::removePopup(popupBaseDelegate* popup) {
    const auto entry = std::ranges::find(_vecPopup, popup);
    if (entry != _vecPopup.end()) _vecPopup.erase(entry);
}

bool UiContext::popCloseByBackKey() {
    if (_vecPopup.empty()) return false;
    // This does not take the popup off the stack; that happens through `removePopup`.
    _vecPopup.back()->onAndroidBackPress();
    return true;
}

float UiContext::getFontSize(float size) const {
    // A nominal 50 becomes 43.9 in Japanese and 49.5 in other languages.
    return size * (_strCurLang == "ja" ? kJapaneseFontScale : kFontScale);
}
