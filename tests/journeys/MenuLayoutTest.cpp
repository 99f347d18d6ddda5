/*
 * Walks the menu once for each display of the list, in that display's window and language, and
 * passes each tab, popup and help page to inspectLayout under its own name. Long player figures
 * are put in before the language is chosen and the first screen is inspected.
 */
#include "game/data/moreDataMgr.h"
#include "support/game/GameTest.h"
#include "support/game/Layout.h"

namespace {

class MenuLayoutTest : public GameTest, public testing::WithParamInterface<Display> {
protected:
    void inspect(const std::string& screen) { inspectLayout(*driver, "menu_" + screen, GetParam()); }

    // Leaves by the back key, so that the next opener is looked for on the tab the popup was
    // opened from.
    void inspectPopup(const char* openerKey, const std::string& screen) {
        choose(openerKey);
        inspect(screen);
        goBack();
    }
};

TEST_P(MenuLayoutTest, NoTextIsCutOffOrCovered) {
    start(GetParam().window);
    const userGameData veteran{.rank = 12345,
                               .recent = 0xabcde,
                               .wins = 1234,
                               .losses = 567,
                               .draws = 89,
                               .blackWins = 700,
                               .streak = 12};
    gameManager().MyOnlineGameData = veteran;
    gameManager().aiGameData.back() = veteran;
    moreDataMgr::getInstance()->addGameResultAI({}, false);
    selectLanguage(GetParam().language);
    advance(0.5);
    inspect("computer");

    tapFrame("main_tab_online");
    inspect("online");
    inspectPopup("BTN_TEXT_CHANNEL", "keypad");

    tapFrame("main_tab_setting");
    inspect("settings");
    inspectPopup("My Info", "nickname");
    inspectPopup("Language", "language");

    choose("HELP_TITLE");
    for (const char* page : {"help1", "help2", "help3"}) {
        inspect(page);
        // The drag goes 200 to the left, to the next page; the one after help3 is followed by no
        // inspection.
        driver->drag({400, 500}, {200, 500});
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuLayoutTest, testing::ValuesIn(displays()), nameOfDisplay);

}  // namespace
