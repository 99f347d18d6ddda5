#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"

namespace engine {
class Node;
}
class popupBaseDelegate;

/// What the toolkit needs to know of the game. The game manager derives from it; main thread only.
class UiContext {
public:
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    /// The living context, which must exist.
    static UiContext& current();
    /// The living context, or null. For destructors, which may run after it has gone.
    static UiContext* peek() { return _pCurrent; }

    void insertPopup(popupBaseDelegate* popup);
    /// Does nothing for a popup that is not on the stack.
    void removePopup(popupBaseDelegate* popup);
    /// Gives the back key to the newest popup; false when none is open.
    bool popCloseByBackKey();

    /// The size at which a nominal font size is drawn in the current language.
    float getFontSize(float size) const;

    virtual float getBannerHeight() const { return 0; }
    /// Start and stop the busy indicator for a scene layer's touch blocker.
    virtual void showIndicator(engine::Node* /*layer*/) {}
    virtual void hideIndicator(engine::Node* /*layer*/) {}
    /// The result banner has reached its corner.
    virtual void resultAnimationFinished() {}

    /// The window less the advertising banner.
    engine::Size _sVisibleSize;
    engine::Size _sWinSize;
    /// The layer that popups and overlays are added to: that of the scene built last.
    engine::WeakRef<engine::Node> _pCurLayer;
    /// The code of the language in effect.
    std::string _strCurLang;
    /// The open popups, newest last.
    std::vector<popupBaseDelegate*> _vecPopup;

    unsigned itemUndo = kStartingItems;
    unsigned itemHint = kStartingItems;
    unsigned itemSearch = kStartingItems;
    unsigned itemPoint = 0;

protected:
    UiContext();
    virtual ~UiContext();

private:
    static constexpr unsigned kStartingItems = 10;

    static inline UiContext* _pCurrent = nullptr;
};
