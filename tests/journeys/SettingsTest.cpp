/*
 * Operates the settings tab: music and effects, the language and the nickname. The fixture opens
 * the tab, and the tests act through icons, popups and typed keys. Restarts separate what was
 * stored from what was merely shown, and the recorded request bodies tell whether a new name was
 * sent.
 */
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "engine/scene/ColorBox.h"
#include "engine/scene/Director.h"
#include "online/services/firebaseManager.h"
#include "screens/popups/inputNicknamePopup.h"
#include "screens/popups/languagePopup.h"
#include "support/game/ScriptedGameTest.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/input/customEditBox.h"

namespace {

/// From a language button's side to a point of its face that no caption reaches.
constexpr float kBesideCaption = 20;

class SettingsTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        start();
        tapFrame("main_tab_setting");
    }

    // A switched-off icon is drawn with less than full opacity.
    bool isLit(std::string_view icon) const { return driver->findFrame(icon)->opacity() == engine::kOpaque; }

    void replaceName(const std::string& name) {
        // Counts bytes, not characters, so a name with multibyte characters gets more Backspaces
        // than it needs; the surplus meets an empty box.
        for (auto left = driver->find<customEditBox>()->getText().size(); left > 0; --left) {
            driver->key(engine::EditKey::Backspace);
        }
        driver->type(name);
    }
};

TEST_F(SettingsTest, MusicStaysOffOverARestartAndStartsWhenSwitchedOn) {
    tapFrame("icon_bgm");
    EXPECT_FALSE(isMusicPlaying());
    restart();
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_FALSE(isLit("icon_bgm"));
    EXPECT_TRUE(isLit("icon_fx"));

    tapFrame("icon_bgm");
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_TRUE(isLit("icon_bgm"));
}

TEST_F(SettingsTest, EffectsGoOffSilentlyAndComeBackWithAClick) {
    clearSounds();
    tapFrame("icon_fx");
    restart();
    // The switch has to take effect before its own click sounds, and the restart has to stay
    // silent too.
    EXPECT_FALSE(heard("fx_click"));
    EXPECT_FALSE(isLit("icon_fx"));

    tapFrame("icon_fx");
    EXPECT_TRUE(heard("fx_click"));
    EXPECT_TRUE(isLit("icon_fx"));
}

TEST_F(SettingsTest, EveryLanguageCanBeChosenAndTheLastIsKept) {
    std::set<std::string> titles;
    // The list's first entry is left out here; the automatic choice follows at the end.
    for (const SLANGUAGE& language : std::span(_g_LanguageList).subspan(1)) {
        SCOPED_TRACE(language.code);
        choose("Language");
        tapText(language.name);
        EXPECT_FALSE(shows<languagePopup>());
        EXPECT_TRUE(driver->findText(language.name));
        EXPECT_TRUE(seesKey("HELP_TITLE"));
        titles.insert(localized("HELP_TITLE"));
    }
    // Ten different titles prove that each choice changed the texts: one that had no effect would
    // repeat the title before it.
    EXPECT_EQ(titles.size(), 10u);

    restart();
    EXPECT_TRUE(driver->findText("中国"));
    choose("Language");
    choose("Auto");
    EXPECT_TRUE(driver->findText("Settings"));
}

TEST_F(SettingsTest, TheSelectedLanguageOnlyClosesTheChoice) {
    // Holding a reference keeps the old scene alive, so a new one could not turn up at the same
    // address and pass for it.
    const engine::Ref<engine::Scene> scene = &driver->scene();
    choose("Language");
    choose("Auto");
    EXPECT_FALSE(shows<languagePopup>());
    EXPECT_EQ(&driver->scene(), scene);
}

TEST_F(SettingsTest, NothingUnderTheDimShowsThroughTheLanguageButtons) {
    choose("Language");
    engine::Node* const popup = driver->find<languagePopup>();
    // Beside each caption, within the rim; and once beside the buttons, where the dim lets a little through.
    std::vector<engine::Point> faces;
    engine::Point beside;
    for (const spriteButton* button : driver->findAll<spriteButton>(popup)) {
        if (!button->getFace()) continue;
        const engine::Rect bounds = button->worldBounds();
        // Two points for each button, 20 in from either side at half its height, so that no
        // caption colours the sample.
        faces.emplace_back(bounds.x + kBesideCaption, bounds.center().y);
        faces.emplace_back(bounds.right() - kBesideCaption, bounds.center().y);
        // Halfway between the window's left edge and the button. Each button overwrites it and the
        // last one counts.
        beside = {bounds.x / 2, bounds.center().y};
    }
    ASSERT_EQ(faces.size(), 2 * std::size(_g_LanguageList));
    const auto colorsAt = [this](const std::vector<engine::Point>& points) {
        std::vector<engine::Color> colors;
        for (const engine::Point point : points) colors.push_back(driver->pixel(point));
        return colors;
    };
    const std::vector<engine::Color> overTheSettings = colorsAt(faces);
    const engine::Color dimmed = driver->pixel(beside);

    // The white sheet lies one step under the popup and over the settings, so it changes what is
    // behind both the dim and the buttons.
    popup->parent()->add(engine::ColorBox::create(engine::designSize(), engine::kWhite), popup->z() - 1);
    driver->frame();
    // Makes sure that the sheet does show through the dim; without this, unchanged button faces
    // would prove nothing.
    ASSERT_NE(driver->pixel(beside), dimmed);
    EXPECT_EQ(colorsAt(faces), overTheSettings);
}

TEST_F(SettingsTest, ANicknameOfEightBytesIsShownSentAndKept) {
    choose("My Info");
    EXPECT_FALSE(firebaseManager::getInstance()->isBannerWanted());
    choose("BTN_TEXT_OK");
    // Seven bytes, which are refused: the popup stays open.
    replaceName("Renju42");
    choose("BTN_TEXT_OK");
    ASSERT_TRUE(shows<inputNicknamePopup>());

    // Three characters, but nine bytes in UTF-8, so the name is long enough. The length is
    // measured in bytes.
    replaceName("오목왕");
    choose("BTN_TEXT_OK");
    EXPECT_FALSE(shows<inputNicknamePopup>());
    EXPECT_TRUE(firebaseManager::getInstance()->isBannerWanted());
    EXPECT_TRUE(driver->findText("오목왕"));
    // Exactly one request: neither the unchanged name nor the refused one was sent.
    EXPECT_EQ(bodiesOf("changeName").size(), 1u);
    tapFrame("main_tab_ai");
    EXPECT_TRUE(driver->findText("오목왕"));

    restart();
    EXPECT_TRUE(driver->findText("오목왕"));
}

TEST_F(SettingsTest, ACancelledNicknameChangesNothing) {
    choose("My Info");
    replaceName("Somebody");
    choose("BTN_TEXT_CANCEL");
    EXPECT_FALSE(driver->sees("Somebody"));
    // The popup holds the banner back while it is open, and cancelling has to bring it back just
    // as confirming does.
    EXPECT_TRUE(firebaseManager::getInstance()->isBannerWanted());
    EXPECT_THAT(bodiesOf("changeName"), testing::IsEmpty());
}

}  // namespace
