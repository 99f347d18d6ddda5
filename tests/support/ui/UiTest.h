#pragma once

#include "support/DeviceTest.h"
#include "support/ui/Driver.h"

/// A fresh device with a screen of 640 x 1136 units, on which no sprite sheet is loaded yet.
class UiTest : public DeviceTest {
protected:
    ~UiTest() override {
        // Nodes may need the singletons as they go, and those the director.
        driver.director().clearStage();
        restartProcess();
    }

    /// Hides the device's own, which would leave the scenes standing.
    void advance(double seconds) { driver.advance(seconds); }

    Driver driver;
};
