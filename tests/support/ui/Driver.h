#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Director.h"

/// Runs the real engine off screen on a driven clock, and plays the user. Nothing is rasterised until pixels
/// are asked for. A missing resource, or a gesture on something that cannot be found, fails the test.
///
/// Every gesture ends with a frame. Frames free what nothing holds, so keep an `engine::Ref` to a node that
/// is in no scene. Positions are in the scene's space.
class Driver {
public:
    using Condition = std::function<bool()>;

    /// The design size is the frame size until an application sets another.
    explicit Driver(engine::Size frameSize = {640, 1136});
    /// Clears the stage and shuts the application down.
    ~Driver();

    engine::Director& director() { return *_director; }

    /// Launches an application, which must outlive the driver, and runs a frame.
    void launch(engine::Application& application);
    /// Adds a node to the running scene (an empty one is started if need be), runs a frame and returns it.
    template <class T>
    T* show(T* node) {
        const engine::Ref<T> held = node;
        scene().add(node);
        frame();
        return node;
    }
    engine::Scene& scene();

    // Time.

    void frame();
    /// Runs frames until `seconds` have passed.
    void advance(double seconds);
    /// Runs frames in which no driven time passes until another thread has made the condition true.
    [[nodiscard]] bool waitUntil(const Condition& condition, double realSeconds = 30);
    /// Lets up to `seconds` of driven time pass, leaving other threads a moment in each frame, until the
    /// condition is true; after that it waits as `waitUntil` does.
    [[nodiscard]] bool advanceUntil(const Condition& condition, double seconds = 10);

    // Gestures, all through real hit testing.

    void press(engine::Point position, int finger = 0);
    void move(engine::Point position, int finger = 0);
    void release(int finger = 0);
    void tap(engine::Point position);
    /// Taps the middle of a node, whatever may lie over it.
    void tap(const engine::Node* node);
    void tapText(std::string_view text);
    void tapFrame(std::string_view frameName);
    /// Moves a finger at an even speed and lifts it at once, so a list flies on.
    void drag(engine::Point from, engine::Point to, double seconds = 0.25);
    /// Moves two fingers, side by side about `center`, from one distance to another.
    void pinch(engine::Point center, float fromDistance, float toDistance);
    void wheel(engine::Point position, float steps);
    void type(const std::string& text);
    void key(engine::EditKey key);
    void back();
    void minimize();
    void restore();

    // Looking. Only shown nodes count, and the frontmost comes first.

    std::vector<engine::Node*> shownNodes() const;
    template <class T>
    std::vector<T*> findAll(const engine::Node* within = nullptr) const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            T* match = dynamic_cast<T*>(node);
            if (match && (!within || within->encloses(node))) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* find(const engine::Node* within = nullptr) const {
        const std::vector<T*> found = findAll<T>(within);
        return found.empty() ? nullptr : found.front();
    }
    engine::Node* findNamed(std::string_view name) const;
    /// The sprite showing a sprite sheet's frame. This and the text queries skip what is out of sight: off
    /// the screen or scrolled out of its list.
    engine::Node* findFrame(std::string_view frameName) const;
    engine::Node* findText(std::string_view text) const;
    /// Whether some visible text contains `part`.
    bool sees(std::string_view part) const;
    std::vector<std::string> texts() const;
    /// The part of a node's box that the screen and its clipping ancestors let through.
    static engine::Rect inSight(const engine::Node& node);

    engine::Bitmap capture() { return _director->capture(); }
    engine::Color pixel(engine::Point position);
    /// Saves `name`.png in the folder that KIVO_SCREENSHOTS names; does nothing when that is not set.
    void screenshot(const std::string& name);

private:
    void step(double seconds);
    std::vector<engine::Node*> nodesInSight() const;
    void tapFound(const engine::Node* node, std::string_view what);

    std::unique_ptr<engine::Director> _director;
    engine::Application* _application = nullptr;
    std::map<int, engine::Point> _fingers;
};

// Readable values in the messages of failed expectations.
namespace engine {
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
}  // namespace engine
