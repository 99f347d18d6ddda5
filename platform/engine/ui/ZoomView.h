#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view, without inertia, whose content is magnified by a pinch or the wheel.
class ZoomView : public ScrollView {
public:
    ZoomView();

    /// Both are 1 at first.
    void setZoomLimits(float least, float most);
    float zoom() const { return content()->scale().x; }
    /// Zooms, within the limits, about the middle of the view.
    void setZoom(float zoom) { zoomAbout(center(), zoom); }
    /// The fingers that are down on the view.
    int touchCount() const { return static_cast<int>(_fingers.size()); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(const Wheel& wheel) override;

private:
    void zoomAbout(Point pivot, float zoom);
    void pinch(const Touch& touch);
    void lift(const Touch& touch);

    float _leastZoom = 1;
    float _mostZoom = 1;
    /// Positions in the view, by touch id.
    std::map<int, Point> _fingers;
};

}  // namespace engine
