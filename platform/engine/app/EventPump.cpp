/*
 * Drains SDL's event queue and passes it on as touches, keys and text to the director's input, as
 * size changes to its view, and as background changes to the application. Positions go from window
 * units through pixels to scene units. Once the queue is empty, SDL's text input is switched on or
 * off to match whether there is a text receiver. The text events keep _composing up to date, and
 * onKey relies on it to leave keys to the input method.
 */
#include "engine/app/EventPump.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Handle.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Touch screens number their fingers from 0.
constexpr int kMouseFinger = -1;

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    // The scan code serves keyboard layouts that have no letter V.
    const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    // Other modifiers do not matter, so Ctrl+Shift+V pastes as well.
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string clipboardText() {
    // SDL leaves freeing this string to the caller; the handle does so after the result has been
    // copied.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

}  // namespace

EventPump::EventPump(Application& application, GlWindow& window, Director& director)
    : _application(application), _window(window), _director(director) {}

void EventPump::dispatchPending() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        dispatch(event);
        drainReleasePool();
    }
    // Waits for the whole queue, so that a receiver replaced by another within one batch does not
    // switch text input off and on.
    followEditing();
}

void EventPump::dispatch(const SDL_Event& event) {
    TextReceiver* receiver = _director.input().textReceiver();
    switch (event.type) {
        case SDL_QUIT: return _director.quit();
        case SDL_WINDOWEVENT: return onWindow(event.window);
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so the keys after it are the receiver's again.
            _composing = false;
            if (receiver) receiver->onText(event.text.text);
            return;
        case SDL_TEXTEDITING:
            // An empty text means that the composition is gone. The flag must fall then, or onKey
            // would go on swallowing keys.
            _composing = receiver && event.edit.text[0] != '\0';
            if (receiver) receiver->onComposition(event.edit.text);
            return;
        default: return onPointer(event);
    }
}

void EventPump::onPointer(const SDL_Event& event) {
    Input& input = _director.input();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Kept in window units for the wheel, which acts where the pointer last moved.
            _pointer = {event.motion.x, event.motion.y};
            return input.touchMove(kMouseFinger, toScene(_pointer));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Point position = toScene({event.button.x, event.button.y});
            // Passed on wherever it happens, so that a drag which began inside and ends over the
            // bars still ends its touch.
            if (event.button.state == SDL_RELEASED) return input.touchUp(kMouseFinger, position);
            // The black bars beside the design area are not part of the screen.
            if (Rect({}, designSize()).contains(position)) input.touchDown(kMouseFinger, position);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY != 0) input.wheel({toScene(_pointer), event.wheel.preciseY});
            return;
    }
}

void EventPump::onFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but moves the mouse with them.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input& input = _director.input();
    const auto id = static_cast<int>(event.fingerId);
    // SDL gives fingers as fractions of the window but the mouse in window units. Scaling first
    // lets both use toScene: 0.5 across a window 640 wide is 320.
    const Point position = toScene(_window.size().at({event.x, event.y}));
    if (event.type == SDL_FINGERDOWN) input.touchDown(id, position);
    if (event.type == SDL_FINGERMOTION) input.touchMove(id, position);
    if (event.type == SDL_FINGERUP) input.touchUp(id, position);
}

void EventPump::onKey(const SDL_KeyboardEvent& event) {
    TextReceiver* receiver = _director.input().textReceiver();
    if (receiver && _composing) return;  // The keys are the input method's.
    if (event.keysym.sym == SDLK_ESCAPE) {
        // A held key repeats, and would otherwise go back several times.
        if (!event.repeat) _director.input().backKey();
    } else if (receiver && isPaste(event.keysym)) {
        receiver->onText(clipboardText());
    } else if (const auto key = editKeyOf(event.keysym.sym); key && receiver) {
        receiver->onEditKey(*key);
    }
}

void EventPump::onWindow(const SDL_WindowEvent& event) {
    // A frame that looks like the last is not painted, yet the window may have lost its picture.
    _director.renderer().invalidateWindow();
    switch (event.event) {
        // The size is asked for in pixels, since the event carries window units.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return _director.view().setFrameSize(_window.pixelSize());
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
        // The release may go to another window, which would leave a touch open for good.
        case SDL_WINDOWEVENT_FOCUS_LOST: return _director.input().cancelTouches();
    }
}

void EventPump::setInBackground(bool inBackground) {
    // Several events can report one change: after a restore, the focus gained finds the flag
    // already false and does not call onForeground again.
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    if (!inBackground) return _application.onForeground();
    _director.input().cancelTouches();
    _application.onBackground();
}

void EventPump::followEditing() {
    const bool editing = _director.input().textReceiver() != nullptr;
    if (editing == static_cast<bool>(SDL_IsTextInputActive())) return;
    // A composition does not outlive the switch; a stale flag would block the next receiver's
    // keys.
    _composing = false;
    if (!editing) return SDL_StopTextInput();

    const Rect& area = _director.input().editingArea();
    // SDL places the input method's window in window units, so pixels are divided back: at 2
    // pixels a unit, pixel 300 becomes 150.
    const Point topLeft = _director.view().toPixel({area.x, area.top()}) / pixelsPerWindowUnit();
    const Size size = area.size() * (_director.view().pixelsPerUnit() / pixelsPerWindowUnit());
    const SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                        static_cast<int>(size.width), static_cast<int>(size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

Point EventPump::toScene(Point windowPoint) const {
    return _director.view().toScene(windowPoint * pixelsPerWindowUnit());
}

// A frame 1280 pixels wide in a window of 640 units gives 2. The width's factor serves both axes.
float EventPump::pixelsPerWindowUnit() const {
    return _director.view().frameSize().width / _window.size().width;
}

}  // namespace engine
