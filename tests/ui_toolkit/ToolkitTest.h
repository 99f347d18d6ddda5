#pragma once

#include <gmock/gmock.h>

#include "_common/localization/LocalizeManager.h"
#include "support/ui/UiTest.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// Stands in for the game manager and notes what the toolkit asks of it.
class FakeUiContext : public UiContext {
public:
    static constexpr float kBannerHeight = 100;

    FakeUiContext() {
        _sWinSize = engine::designSize();
        _sVisibleSize = _sWinSize - engine::Size(0, kBannerHeight);
    }

    float getBannerHeight() const override { return kBannerHeight; }
    void showIndicator(engine::Node*) override { ++indicators; }
    void hideIndicator(engine::Node*) override { --indicators; }
    void resultAnimationFinished() override { ++finishedAnimations; }

    int indicators = 0;
    int finishedAnimations = 0;
};

/// A screen that, like the game's, gives the back key to the newest popup first.
class BlankScreen : public _baseSceneLayer {
public:
    void onAndroidBackPress() override {
        if (!UiContext::current().popCloseByBackKey()) ++backPresses;
    }

    int backPresses = 0;
};

/// An empty screen, with the game's pictures and its texts in English.
class ToolkitTest : public UiTest {
protected:
    ToolkitTest() {
        driver.director().pictures().loadSheet("image/main_img.plist");
        driver.director().pictures().loadSheet("image/flag_img.plist");
        LocalizeManager::getInstance()->addCsvFileName("csv/Common.csv");
        selectLanguage("en");
        showNewScreen();
        driver.frame();
    }

    void selectLanguage(const std::string& code) {
        context._strCurLang = code;
        LocalizeManager* texts = LocalizeManager::getInstance();
        texts->setEnableLanguage(LocalizeManager::getCurrentLanguage(code), true);
        texts->setSelectLanguage(LocalizeManager::getCurrentLanguage(code));
    }

    /// The screen comes on stage with the next frame.
    void showNewScreen() {
        screen = engine::create<BlankScreen>();
        driver.director().show(engine::Scene::holding(screen, "screen"));
    }

    FakeUiContext context;
    BlankScreen* screen = nullptr;
};
