#pragma once

#include <functional>
#include <list>

#include "engine/scene/Scene.h"

class spriteButton;

/// A popup that is a whole layer. While any is on stage, the newest gets the back key and the scene does not.
class _basePopupLayer : public engine::Layer {
public:
    /// The popup layers on stage, newest last.
    static inline std::list<_basePopupLayer*> _queuePopupLayer;

    ~_basePopupLayer() override { removeSelfFromPopupQueue(); }

    /// Overrides of these two must call them.
    void onEnter() override { _queuePopupLayer.push_back(this); }
    void onExit() override { removeSelfFromPopupQueue(); }

    /// Covers the window, in front of the layer's content or at z order 0, with a blocker that calls back
    /// when it is tapped.
    void showNoTouch(bool onTop, std::function<void()> callback);
    void hideNoTouch();

    bool onBackKey() final;
    virtual void onClose();
    virtual void onAndroidBackPress() { onClose(); }

protected:
    void removeSelfFromPopupQueue() { _queuePopupLayer.remove(this); }

private:
    spriteButton* _pNoTouch = nullptr;
};
