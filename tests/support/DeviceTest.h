#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "_common/AppSettings.h"
#include "java/HelperClass.h"
#include "java/VirtualMachine.h"
#include "support/TempFolder.h"

/// A fresh installation on a device: an empty writable folder, a clock that stands until the test moves
/// it, seeded chance, and a Java side (English, US, online). Afterwards every singleton is destroyed and
/// AppSettings is put back; a leaked JNI reference, or a resource asked for and not shipped, fails the test.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    ~DeviceTest() override;

    /// Runs posted tasks, and those that they post, until none is left.
    static void runPosted();
    /// Lets time pass in frames of 1/60 s: the clock, named timers, the scheduler and the release pool.
    static void advance(double seconds);
    /// Runs posted tasks, with the clock standing, until other threads have made the condition true.
    /// False when a minute of real time did not suffice.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);

    /// Ends the process as far as the game can tell: only what has reached the writable folder is left.
    static void restartProcess();

    TempFolder writable;
    /// Searched before the built resources, and empty at first.
    TempFolder resources;
    java::VirtualMachine javaVm;
    java::HelperClass javaHelper{javaVm};

    /// What was reported missing so far, each as "kind: name". Taking it is expecting it.
    [[nodiscard]] std::vector<std::string> takeMissingResources();

private:
    std::vector<std::string> _missingResources;
    AppSettings _settingsBefore = AppSettings::get();
};
