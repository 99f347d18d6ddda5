// Every widget in every language: nothing is missing and no caption leaves its button.

#include "ToolkitTest.h"
#include "ui_toolkit/button/badgeButton.h"
#include "ui_toolkit/button/mainTextButton.h"
#include "ui_toolkit/button/woodTextButton.h"
#include "ui_toolkit/display/spCoin.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/display/spGameFinishAni.h"
#include "ui_toolkit/input/customEditBox.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/list/ListViewEx.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/edgeBackBoard.h"
#include "ui_toolkit/panel/woodPanel.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

using engine::Size;

// Runs each test once per language code. The base fixture has already chosen English, so the
// constructor switches the language before any widget is made, because localized() is read while
// the widgets are being built.
class GalleryTest : public ToolkitTest, public testing::WithParamInterface<const char*> {
protected:
    GalleryTest() {
        selectLanguage(GetParam());
        screen->add(makeBoard(screen->size()), screen->center());
    }

    void addButtons() {
        // The cast relies on the kinds running from 0 to STOP without a gap. They stand 90 apart,
        // so kind 2 is at x = 230.
        for (int kind = 0; kind <= badgeButton::STOP; ++kind) {
            screen->place(badgeButton::create(badgeButton::TBTN_TYPE(kind)),
                          {.at = {50 + 90 * kind, 1085}, .scale = 0.8});
        }
        // Three to a row, filled from the left: kind 4 has column 1 and row 1, which puts it at
        // (320, 900).
        for (int kind = 0; kind <= woodTextButton::CANCEL; ++kind) {
            screen->add(woodTextButton::create(woodTextButton::TBTN_TYPE(kind)),
                        {110 + 210 * (kind % 3), 990 - 90 * (kind / 3)});
        }
        screen->add(mainTextButton::create(mainTextButton::AUTO_MATCH), {320, 600});
        screen->add(mainTextButton::create(mainTextButton::CHANNEL), {90, 470});
        screen->add(mainTextButton::create(mainTextButton::RECORD), {260, 470});
        screen->add(mainTextButton::create(mainTextButton::QUIZ_PLAY), {490, 470});
    }

    void addDisplays() {
        screen->add(edgeBackBoard::create({600, 200}), {320, 120});
        // Put into editing so that the picture shows the box in that state.
        screen->add(customEditBox::create(customEditBox::TEXT, {540, 70}, localized("Nickname")), {50, 130})
            ->beginEditing();
        screen->add(spCoin::create(1234567), {100, 45})->addPlus();
        screen->add(spFlag::create("KR"), {500, 75});
        // A language code but no country, so this one shows the flag for the unknown.
        screen->add(spFlag::create("en"), {560, 75});
        screen->add(spGameFinishAni::create(GAMERESULT::TRESULT_WIN), {320, 320});
    }

    void addList() {
        // As wide as the screen, and used both as the size reported to the list and to lay out the
        // cell.
        static constexpr Size kRow{640, 190};
        auto* list = screen->add(ListViewEx::create());
        list->_fnRowCount = [](ListViewEx*) { return 30; };
        list->_fnCellSize = [](ListViewEx*, int) { return kRow; };
        list->_fnCell = [](ListViewEx*, int row) {
            auto* cell = engine::make<ListExItem>();
            // The panel is 636 x 180 in a row of 640 x 190, which leaves a gap of 10 between
            // neighbouring rows.
            cell->add(woodPanel::create(kRow - Size(4, 10), woodPanel::CARD), kRow.center());
            // Three texts serve all 30 rows: row 3 starts again with kind 0.
            const std::string kind = std::to_string(row % 3);
            cell->add(makeLabel(localized("QUIZ_TITLE_" + kind),
                                {.size = 40, .color = palette::kSoftWhite, .outline = 2, .shadow = kShadow}),
                      {320, 140});
            cell->add(
                makeLabel(
                    localized("QUIZ_DESC_" + kind),
                    {.size = 24, .color = palette::kDarkText, .width = 560, .align = engine::Align::Left}),
                {320, 70});
            return cell;
        };
        list->setViewSize(screen->size());
        // Loading comes last because it draws on the callbacks and the view size set above.
        list->reloadData();
    }

    // Looks through whatever is on stage at the time, so it has to follow the adding of the
    // widgets. World bounds take in the scale of the parents, such as the 0.8 of the badge
    // buttons, and make both widths comparable.
    void expectCaptionsInsideTheirButtons() {
        for (const spriteButton* button : driver.findAll<spriteButton>()) {
            for (const LabelEx* caption : driver.findAll<LabelEx>(button)) {
                EXPECT_LE(caption->worldBounds().width, button->worldBounds().width) << caption->text();
            }
        }
    }
};

TEST_P(GalleryTest, Widgets) {
    addButtons();
    addDisplays();
    expectCaptionsInsideTheirButtons();
    // The language is part of the name, as in "widgets_ja", so that one run does not overwrite the
    // picture of another.
    driver.screenshot(std::string("widgets_") + GetParam());
}

TEST_P(GalleryTest, MessageBoxOverAList) {
    // The list goes in first, to lie beneath the box in the picture.
    addList();
    alertBox* box = alertBox::create(localized("MSG_OPEN_AVATA_NOT"));
    box->addBtn(alertBox::BTN_NO);
    box->addBtn(alertBox::BTN_YES);
    advance(0.2);
    expectCaptionsInsideTheirButtons();
    driver.screenshot(std::string("message_") + GetParam());
}

// The code itself becomes the end of the test's name, as in Languages/GalleryTest.Widgets/ja.
// GoogleTest wants these endings unique and without characters such as a hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest,
                         testing::Values("en", "ja", "ko", "es", "pt", "ru", "de", "fr", "it", "zh"),
                         [](const auto& test) { return test.param; });

}  // namespace
