#pragma once

#include "engine/scene/Scene.h"

class spriteButton;

/// The root layer of every screen: it answers the back key and can block all touches during a wait.
class _baseSceneLayer : public engine::Layer {
public:
    /// The scene layer constructed last, until it is removed.
    static inline _baseSceneLayer* _pCurBaseSceneLayer = nullptr;

    _baseSceneLayer();
    ~_baseSceneLayer() override;

    /// Makes this the layer that popups are added to; the game manager must exist by now.
    bool init() override;

    /// Covers the window with a touch blocker, or moves the one that is there, and starts or stops the busy
    /// indicator.
    void showNoTouch(bool withIndicator, int zOrder);
    void hideNoTouch();

    bool onBackKey() final;
    virtual void onAndroidBackPress() {}

protected:
    void onRemoved() override;

private:
    void setIndicatorShown(bool shown);
    void retire();

    spriteButton* _pNoTouch = nullptr;
    bool _bIndicatorShown = false;
};
