/*
 * Runs an Application in the real main loop on SDL's offscreen driver and feeds it made-up SDL
 * events. The fixture is application and text receiver at once, and it writes its callbacks into
 * the same log as the Probe in the scene. A test therefore compares one string that shows both
 * what arrived and in which order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Probe.h"

using namespace engine;

namespace {

/// Runs in the real main loop and is fed SDL's events, the last of which closes the window.
class WindowTest : public testing::Test, Application, TextReceiver {
protected:
    // Returns only when the window has closed, which the quit event added at the end brings about;
    // without it the loop would not end.
    void run(std::vector<SDL_Event> events) {
        _events = std::move(events);
        _events.push_back({.type = SDL_QUIT});
        // The override priority makes this driver win over one set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        runInWindow(*this, {.size = Size(400, 300)});
    }

    static SDL_Event button(Uint8 which, Uint8 state, int x, int y) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        return {.button = {.type = type, .button = which, .state = state, .x = x, .y = y}};
    }
    static SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}};
    }
    static SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    std::string log;

private:
    /// The design area fills the pixels 100 to 300 across; the probe lies in its bottom left 50 x 50 pixels.
    bool onLaunch() override {
        // A height of 600 in a window 300 pixels high gives a scale of 0.5, so the width of 400
        // takes 200 pixels and leaves 100 free on each side.
        director().view().setDesignSize({400, 600});
        director().show(Scene::holding(make<Probe>("", log), "node"));
        director().input().beginEditing(*this, {});
        // The events are queued from inside the running loop, so the scene is entered before the
        // first of them arrives.
        director().overlay().after(0, [this] {
            SDL_SetClipboardText("pasted");
            for (SDL_Event& event : _events) SDL_PushEvent(&event);
        });
        return true;
    }
    void onBackground() override { log += "background "; }
    void onForeground() override { log += "foreground "; }
    void onShutdown() override { log += "shutdown"; }

    void onText(const std::string& text) override { log += text + " "; }
    void onComposition(const std::string& text) override { log += "(" + text + ") "; }
    void onEditKey(EditKey) override { log += "key "; }
    void onKeyboardLost() override {}

    std::vector<SDL_Event> _events;
};

TEST_F(WindowTest, TheLeftMouseButtonIsAFingerAndMinimisingIsTheBackground) {
    // The probe covers x 100 to 150 and y 250 to 300. The right button and the press at y 240
    // leave no trace, the first by its button and the second by lying above the probe. The motion
    // brings the pointer to (140, 260), so the wheel, which carries no place here, reaches the
    // probe. Minimising cancels the finger still down before the background is told.
    run({button(SDL_BUTTON_RIGHT, SDL_PRESSED, 120, 280),
         button(SDL_BUTTON_LEFT, SDL_PRESSED, 120, 240),
         button(SDL_BUTTON_LEFT, SDL_PRESSED, 120, 280),
         button(SDL_BUTTON_LEFT, SDL_RELEASED, 120, 280),
         {.motion = {.type = SDL_MOUSEMOTION, .x = 140, .y = 260}},
         {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}},
         button(SDL_BUTTON_LEFT, SDL_PRESSED, 140, 260),
         window(SDL_WINDOWEVENT_MINIMIZED),
         window(SDL_WINDOWEVENT_RESTORED),
         window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(log,
              "node:enter node:began node:ended node:wheel node:began node:cancelled background foreground "
              "node:exit shutdown");
}

TEST_F(WindowTest, OnlyEscapeIsTheBackKeyAndTheRestGoesToTheTextReceiver) {
    // The letter and the repeated Escape add nothing. Backspace gives "key" and Ctrl+V the
    // clipboard text. Return comes while "k" is still being composed and adds nothing either; the
    // text "ka" follows as its own event.
    run({key(SDLK_a),
         key(SDLK_ESCAPE),
         key(SDLK_ESCAPE, 0, 1),
         key(SDLK_BACKSPACE),
         key(SDLK_v, KMOD_LCTRL),
         {.edit = {.type = SDL_TEXTEDITING, .text = "k"}},
         key(SDLK_RETURN),
         {.text = {.type = SDL_TEXTINPUT, .text = "ka"}}});
    EXPECT_EQ(log, "node:enter node:back key pasted (k) ka node:exit shutdown");
}

}  // namespace
