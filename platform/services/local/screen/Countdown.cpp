/*
 * Builds a node that shows the seconds left inside a ring whose lit part shrinks from full to
 * none. One tween drives both, redrawing the ring and the digit for each progress, and the
 * callback is the action that follows it.
 */
#include "services/local/screen/Countdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Actions.h"
#include "engine/scene/Shapes.h"
#include "engine/text/Label.h"
#include "services/local/screen/Look.h"

using namespace engine;

namespace services {
namespace {

constexpr float kSize = 220;
constexpr float kPen = 14;
constexpr float kDigitSize = 96;

/// `part` of the ring is lit, clockwise from the top.
void drawRing(Shapes& ring, float part) {
    constexpr int kSteps = 72;
    const auto pointAt = [&](int step) {
        // Sine for x and cosine for y start at the top and go clockwise: with half the ring lit,
        // step 36 gives a quarter turn, the rightmost point.
        const double angle = 2 * std::numbers::pi * part * step / kSteps;
        return ring.center() + Point(std::sin(angle), std::cos(angle)) * ((kSize - kPen) / 2);
    };
    ring.clear();
    ring.addDot(ring.center(), kSize / 2, look::kShade);
    ring.addDot(ring.center(), kSize / 2 - kPen, look::kPaper);
    if (part <= 0) return;
    for (int step = 0; step <= kSteps; ++step) {
        // The dots round both ends and fill the joints between the straight pieces.
        ring.addDot(pointAt(step), kPen / 2, look::kAccent);
        if (step > 0) ring.addLine(pointAt(step - 1), pointAt(step), kPen, look::kAccent);
    }
}

}  // namespace

Node* makeCountdown(float seconds, std::function<void()> onZero) {
    Shapes* const ring = Shapes::create();
    ring->setSize({kSize, kSize});
    ring->setAnchor(anchor::kCenter);
    Label* const digit = ring->add(look::line("", kDigitSize, look::kInk, kSize), ring->center());
    const auto show = [=](float progress) {
        drawRing(*ring, 1 - progress);
        // Rounded up, so 5 seconds at progress 0.5 show 3. The lower bound keeps a 0 from
        // appearing at the very end.
        digit->setText(std::to_string(std::max(1, static_cast<int>(std::ceil(seconds * (1 - progress))))));
    };
    show(0);
    ring->run({act::tween(seconds, show), act::call(std::move(onZero))});
    return ring;
}

}  // namespace services
