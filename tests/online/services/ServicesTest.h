#pragma once

#include <optional>

#include "_common/localization/LocalizeManager.h"
#include "game/GameManager.h"
#include "game/LibraryEntry.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "services/local/LocalServices.h"
#include "support/ui/UiTest.h"

/// The game's managers over the local services, without any of its scenes.
class ServicesTest : public UiTest {
protected:
    ServicesTest() { switchOn(); }

    /// Creates the managers, as the game's start does.
    void start() {
        gameManager();
        zumbraCommonSvrMgr::getInstance()->initFirst();
        settle();
    }

    void restart() {
        device.reset();
        restartProcess();
        switchOn();
        start();
    }

    /// Lets requests and answers go back and forth until the longest chain of them has ended.
    void settle() {
        constexpr int kRounds = 4;
        for (int round = 0; round < kRounds; ++round) {
            runPosted();
            device->settle();
        }
        driver.frame();
    }

    bool seesDialog() const { return driver.find<services::Dialog>() != nullptr; }
    void acceptDialog() { tapNamed(services::Dialog::kAcceptName); }
    void closeDialog() { tapNamed(services::Dialog::kCloseName); }
    void tapNamed(const char* name) {
        driver.tap(driver.findNamed(name));
        settle();
    }

    void screenshot(const std::string& name) {
        advance(0.3);
        driver.screenshot("services_" + name);
    }

    std::optional<services::LocalServices> device;

private:
    void switchOn() {
        device.emplace(javaVm, services::LocalServices::Options{localized, writable.path()});
        loadLibrary(javaVm);
    }
};
