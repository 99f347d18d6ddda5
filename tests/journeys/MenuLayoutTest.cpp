#include "_common/text/StrUtil.h"
#include "engine/text/Label.h"
#include "game/board/badukBoard.h"
#include "game/data/moreDataMgr.h"
#include "support/game/GameTest.h"
#include "ui_toolkit/popup/popupBase.h"

namespace {

struct Device {
    const char* language;
    engine::Size window;
};

std::string nameOf(const Device& device) {
    return StrUtil::format("%s_%.0fx%.0f", device.language, device.window.width, device.window.height);
}

bool isBoardCoordinate(const engine::Label& label) {
    return dynamic_cast<const badukBoard*>(label.parent()) != nullptr;
}

class MenuLayoutTest : public GameTest, public testing::WithParamInterface<Device> {
protected:
    /// Expects every text of the popup, or else of the menu, to be on the screen and clear of the others.
    void inspect(const std::string& screen) {
        SCOPED_TRACE(screen);
        driver->screenshot("menu_" + screen + '_' + nameOf(GetParam()));

        const engine::Size window = engine::designSize();
        std::vector<const engine::Label*> seen;
        for (const engine::Label* label : driver->findAll<engine::Label>(driver->find<popupBase>())) {
            if (label->text().empty() || isBoardCoordinate(*label) || !driver->findText(label->text()))
                continue;
            const engine::Rect box = label->worldBounds();
            if (box.right() < 0 || box.x > window.width) continue;
            EXPECT_TRUE(box.x >= 0 && box.right() <= window.width) << label->text();
            for (const engine::Label* other : seen) {
                // A line's box is higher than its letters.
                const engine::Rect common = box.intersection(other->worldBounds());
                EXPECT_TRUE(common.isEmpty() ||
                            common.height < std::min(box.height, other->worldBounds().height) / 2)
                    << label->text() << " overlaps " << other->text();
            }
            seen.push_back(label);
        }
    }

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
        driver->drag({400, 500}, {200, 500});
        settle();
    }
}

constexpr engine::Size kLowest{640, 960};
constexpr engine::Size kCommon{720, 1280};

INSTANTIATE_TEST_SUITE_P(, MenuLayoutTest,
                         testing::Values(Device{"en", kLowest}, Device{"en", kCommon},
                                         Device{"en", {1080, 2340}}, Device{"en", {1200, 1600}},
                                         Device{"de", kLowest}, Device{"ja", kCommon}, Device{"ko", kCommon},
                                         Device{"es", kLowest}, Device{"pt", kCommon}, Device{"ru", kCommon},
                                         Device{"fr", kCommon}, Device{"it", kCommon}, Device{"zh", kCommon}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
