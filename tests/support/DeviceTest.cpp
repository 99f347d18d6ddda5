/*
 * Builds the pretended device around each test and takes it down again. Much of the engine's state
 * is global, so the destructor has to remove the handlers and put the settings back for the next
 * test. Engine time moves only when advance() is called, while waitUntil() spends real time on
 * other threads.
 */
#include "support/DeviceTest.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "_common/Singleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/MissingResource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StoredSettings.h"

using namespace std::chrono_literals;

DeviceTest::DeviceTest() {
    engine::files::setWritableFolder(writable.path());
    engine::files::setResourceFolders({resources.path(), KIVO_RESOURCE_DIR});
    engine::StoredSettings::instance().unload();
    engine::Clock::drive();
    engine::Random::seed(1);
    engine::jni::setVm(javaVm.vm());
    engine::setMissingResourceHandler([this](std::string_view kind, std::string_view name) {
        _missingResources.push_back(std::string(kind).append(": ").append(name));
    });
}

DeviceTest::~DeviceTest() {
    // Comes first, so that the checks below also cover what the singletons do while they are
    // destroyed.
    restartProcess();
    EXPECT_EQ(javaVm.localReferenceCount(), 0u) << "JNI local references were leaked";
    for (const std::string& missing : _missingResources) ADD_FAILURE() << "missing " << missing;
    // The handler holds `this` and must not outlive it.
    engine::setMissingResourceHandler({});
    engine::jni::setVm(nullptr);
    engine::Clock::follow();
    engine::files::setWriteFault({});
    AppSettings::get() = _settingsBefore;
}

std::vector<std::string> DeviceTest::takeMissingResources() {
    return std::exchange(_missingResources, {});
}

void DeviceTest::runPosted() {
    while (engine::Scheduler::main().runPosted()) {
    }
}

void DeviceTest::advance(double seconds) {
    constexpr double kFramesPerSecond = 60;
    // advance(0.5) makes 30 frames. advance(0.04) rounds 2.4 up to 3 shorter frames, so that they
    // add up to the time asked for. Even advance(0) runs one frame.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds * kFramesPerSecond)));
    for (int frame = 0; frame < frames; ++frame) {
        engine::Clock::advance(seconds / frames);
        engine::Scheduler::main().update(static_cast<float>(seconds / frames));
        engine::drainReleasePool();
    }
}

bool DeviceTest::waitUntil(const std::function<bool()>& condition) {
    // Real time, because the engine's clock stands still here and would never reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    for (runPosted(); !condition(); runPosted()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void DeviceTest::restartProcess() {
    // Tasks and pooled objects may need the singletons when they are destroyed, and the singletons'
    // threads may post until they are joined: so both before and after.
    engine::Scheduler::main().clear();
    engine::drainReleasePool();
    destroySingletons();
    engine::Scheduler::main().clear();
    engine::drainReleasePool();
    // Clearing the tasks and the pool may have created singletons again.
    destroySingletons();
    engine::StoredSettings::instance().unload();
}
