/*
 * Plays a user against an engine that renders off screen and whose clock moves when a test says
 * so. Gestures feed the director's input and then run a frame through step, which advances the
 * clock and the director together. Queries walk the shown nodes of the overlay and the scene, and
 * taps on a text or a sprite frame build on them. Waiting for other threads goes by real time,
 * with frames in which the driven clock stands still.
 */
#include "support/ui/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/MissingResource.h"
#include "engine/render/Device.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPinchSteps = 10;
constexpr std::chrono::microseconds kPollPause{1000};
constexpr std::chrono::microseconds kMomentForThreads{100};

int framesIn(double seconds) {
    // Rounds up to whole frames, with a slack so that a rounding error adds none: 0.25 s is 15
    // frames, not 16, while 0.02 s, or 1.2 frames, gives 2.
    constexpr double kRoundingSlack = 1e-4;
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - kRoundingSlack));
}

/// The part of a node's box that the screen and its clipping ancestors let through.
Rect areaInSight(const Node& node) {
    Rect area = node.worldBounds().intersection({{}, designSize()});
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) area = area.intersection(above->worldBounds());
    }
    return area;
}

template <class Predicate>
Node* firstOf(const std::vector<Node*>& nodes, Predicate matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : *found;
}

}  // namespace

Driver::Driver(Size frameSize) {
    Clock::drive();
    if (files::resourceFolders().empty()) files::setResourceFolders({KIVO_RESOURCE_DIR});
    setMissingResourceHandler([](std::string_view kind, std::string_view name) {
        ADD_FAILURE() << "missing " << kind << ": " << name;
    });
    _director = std::make_unique<Director>(frameSize, std::make_unique<Device>());
}

// The application shuts down while the director still exists, and missing resources are reported
// until the director is gone.
Driver::~Driver() {
    _director->clearStage();
    if (_application) _application->onShutdown();
    _director.reset();
    setMissingResourceHandler({});
    Clock::follow();
}

void Driver::launch(Application& application) {
    _application = &application;
    EXPECT_TRUE(application.onLaunch());
    frame();
}

Scene& Driver::scene() {
    if (!_director->scene()) {
        // A scene already on its way in is left to arrive. The step of no length then lets the
        // director carry out the change.
        if (!_director->isChangingScene()) _director->show(Scene::create());
        step(0);
    }
    return *_director->scene();
}

void Driver::step(double seconds) {
    if (seconds > 0) Clock::advance(seconds);
    _director->advance(static_cast<float>(seconds));
}

void Driver::frame() {
    step(kFrameSeconds);
}

// Splits the time evenly so that the frames add up to it: 0.02 s becomes two of 0.01 s. For 0 no
// frame runs.
void Driver::advance(double seconds) {
    const int frames = framesIn(seconds);
    for (int i = 0; i < frames; ++i) step(seconds / frames);
}

bool Driver::waitUntil(const Condition& condition, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the deadline, so one that already holds needs no frame and
    // cannot time out.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollPause);
        step(0);
    }
    return true;
}

bool Driver::advanceUntil(const Condition& condition, double seconds) {
    // 10 s allow 600 frames. The real pause in each matters because driven time could otherwise
    // run out before another thread has done its work.
    for (int left = framesIn(seconds); left > 0; --left) {
        if (condition()) return true;
        std::this_thread::sleep_for(kMomentForThreads);
        frame();
    }
    return waitUntil(condition);
}

void Driver::press(Point position, int finger) {
    _fingers[finger] = position;
    _director->input().touchDown(finger, position);
    frame();
}

void Driver::move(Point position, int finger) {
    _fingers[finger] = position;
    _director->input().touchMove(finger, position);
    frame();
}

void Driver::release(int finger) {
    _director->input().touchUp(finger, _fingers[finger]);
    frame();
}

void Driver::tap(Point position) {
    press(position);
    release();
}

void Driver::tap(const Node* node) {
    tapFound(node, "the node");
}

void Driver::tapText(std::string_view text) {
    tapFound(findText(text), text);
}

void Driver::tapFrame(std::string_view frameName) {
    tapFound(findFrame(frameName), frameName);
}

void Driver::tapFound(const Node* node, std::string_view what) {
    if (!node) {
        ADD_FAILURE() << "cannot tap " << what << "; the screen shows " << testing::PrintToString(texts());
        return;
    }
    const Rect area = areaInSight(*node);
    // A node from y 1100 to 1200 on a screen 1136 high is tapped at 1118, the middle of what
    // shows, as its own middle, 1150, is off the screen. A node wholly out of sight is tapped at
    // its own middle.
    tap(area.isEmpty() ? node->toWorld(node->center()) : area.center());
}

void Driver::drag(Point from, Point to, double seconds) {
    press(from);
    // At least one move, so that a drag of 0 s still reaches `to`. 0.25 s makes 15 moves, each
    // with its frame.
    const int frames = std::max(1, framesIn(seconds));
    for (int i = 1; i <= frames; ++i) move(from + (to - from) * i / frames);
    release();
}

void Driver::pinch(Point center, float fromDistance, float toDistance) {
    press(center - Point(fromDistance / 2, 0), 0);
    press(center + Point(fromDistance / 2, 0), 1);
    for (int i = 1; i <= kPinchSteps; ++i) {
        // Each finger stays half the distance from the center: from 100 to 200, the reach grows
        // from 50 by 5 a step.
        const Point reach(std::lerp(fromDistance, toDistance, static_cast<float>(i) / kPinchSteps) / 2, 0);
        move(center - reach, 0);
        move(center + reach, 1);
    }
    release(0);
    release(1);
}

void Driver::wheel(Point position, float steps) {
    _director->input().wheel({position, steps});
    frame();
}

void Driver::type(const std::string& text) {
    TextReceiver* receiver = _director->input().textReceiver();
    // A failed ASSERT leaves the method, so a null receiver is not used below.
    ASSERT_TRUE(receiver) << "nothing is being edited";
    receiver->onText(text);
    frame();
}

void Driver::key(EditKey key) {
    TextReceiver* receiver = _director->input().textReceiver();
    ASSERT_TRUE(receiver) << "nothing is being edited";
    receiver->onEditKey(key);
    frame();
}

void Driver::back() {
    _director->input().backKey();
    frame();
}

void Driver::minimize() {
    _director->input().cancelTouches();
    if (_application) _application->onBackground();
    frame();
}

void Driver::restore() {
    if (_application) _application->onForeground();
    frame();
}

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes;
    // The overlay goes first because firstOf takes the first match as the frontmost.
    _director->overlay().collectVisible(nodes);
    if (_director->scene()) _director->scene()->collectVisible(nodes);
    return nodes;
}

std::vector<Node*> Driver::nodesInSight() const {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [](const Node* node) { return areaInSight(*node).isEmpty(); });
    return nodes;
}

Rect Driver::inSight(const Node& node) {
    return areaInSight(node);
}

Node* Driver::findNamed(std::string_view name) const {
    // Searches all shown nodes, so unlike findText and findFrame it also finds one that is
    // scrolled out of sight.
    return firstOf(shownNodes(), [name](const Node* node) { return node->name() == name; });
}

Node* Driver::findFrame(std::string_view frameName) const {
    return firstOf(nodesInSight(), [frameName](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->frameName() == frameName;
    });
}

Node* Driver::findText(std::string_view text) const {
    return firstOf(nodesInSight(), [text](const Node* node) { return node->visibleText() == text; });
}

bool Driver::sees(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Node* node : nodesInSight()) {
        if (std::string text = node->visibleText(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

Color Driver::pixel(Point position) {
    const Bitmap screen = capture();
    const Size design = designSize();
    const auto column = static_cast<int>(position.x * screen.width / design.width);
    const auto rowFromBottom = static_cast<int>(position.y * screen.height / design.height);
    // Positions count up from the bottom, bitmap rows down from the top: with 1136 rows, row 0
    // from the bottom is row 1135 here. A position at the full design height would give -1, so it
    // must lie below that.
    return screen.pixel(column, screen.height - 1 - rowFromBottom);
}

void Driver::screenshot(const std::string& name) {
    const char* folder = std::getenv("KIVO_SCREENSHOTS");
    // Returns before the capture, so no pixels are drawn when nobody wants the picture.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(capture().save(std::filesystem::path(folder) / (name + ".png")));
}

void engine::PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

// The unary plus prints a channel as a number even where its type is a character type.
void engine::PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
