#pragma once

#include "engine/scene/Node.h"

/// Gives a node class of which one is shown at a time its static `_this`:
///
///     class shopPopup : public LiveInstance<shopPopup, popupBase> { ... };
///
/// It names the newest instance from its construction until it, or its scene, is removed. A removed node is
/// destroyed only at the end of the frame, and a replaced scene only after its successor was built.
template <class T, class Base = engine::Node>
class LiveInstance : public Base {
public:
    static inline T* _this = nullptr;

protected:
    LiveInstance() { _this = self(); }
    ~LiveInstance() override { retire(); }

    void onRemoved() override {
        retire();
        Base::onRemoved();
    }

private:
    // Unchecked, because the T around this object may not have been constructed yet.
    __attribute__((no_sanitize("vptr"))) T* self() { return static_cast<T*>(this); }

    void retire() {
        if (_this == self()) _this = nullptr;
    }
};
