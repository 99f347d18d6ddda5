#pragma once

#include "support/game/GameTest.h"
#include "ui_toolkit/Texts.h"

/// Steps through the main menu, on top of a game fixture. Each ends with the screen at rest.
template <class Fixture = GameTest>
class MenuJourney : public Fixture {
protected:
    void settle() { this->advance(0.4); }

    void tapFrame(std::string_view frameName) {
        this->driver->tapFrame(frameName);
        settle();
    }
    void tapText(std::string_view text) {
        this->driver->tapText(text);
        settle();
    }
    void choose(std::string_view key) { tapText(localized(key)); }
    void goBack() {
        this->driver->back();
        settle();
    }

    template <class Node>
    bool shows() const {
        return this->driver->template find<Node>() != nullptr;
    }
};
