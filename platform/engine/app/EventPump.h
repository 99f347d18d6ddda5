#pragma once

#include "engine/render/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Application;
class Director;
class GlWindow;

/// Turns the window's events into a phone's: the mouse is a finger, Escape is the back key and
/// minimising is going to the background.
class EventPump {
public:
    EventPump(Application& application, GlWindow& window, Director& director);

    void dispatchPending();
    bool isInBackground() const { return _inBackground; }

private:
    void dispatch(const SDL_Event& event);
    void onPointer(const SDL_Event& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void followEditing();
    Point toScene(Point windowPoint) const;
    float pixelsPerWindowUnit() const;

    Application& _application;
    GlWindow& _window;
    Director& _director;
    Point _pointer;
    bool _inBackground = false;
    bool _composing = false;
};

}  // namespace engine
