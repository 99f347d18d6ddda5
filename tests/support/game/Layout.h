#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Geometry.h"

class Driver;

/// A language and a shape of window, for the tests that look at whole screens.
struct Display {
    const char* language;
    engine::Size window;

    /// Like "de_640x960".
    std::string name() const;
};

/// Every language once, spread over the shapes of window. While screenshots are being saved, every language
/// on each of the three usual shapes.
std::vector<Display> displays();

std::string nameOfDisplay(const testing::TestParamInfo<Display>& info);

/// Saves a screenshot, and expects each text of the frontmost popup, or else of the screen, to lie within the
/// window and its button, clear of other texts and uncovered by other buttons.
void inspectLayout(Driver& driver, const std::string& screen, const Display& display);
