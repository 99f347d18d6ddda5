/*
 * Shows a four-line record of recent, overall, black and white results. It has two forms: with a
 * given width it is filled at once, and with 0 it takes its width from the screen and unfolds
 * through `resetUI`. Both read their values in `resetDataWithInverse`, which ends by fitting the
 * four values to the panel together.
 */
#include "screens/menu/gameResultLayer.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace act = engine::act;

namespace {

constexpr float kTableHeight = 244;
constexpr float kPageMargins = 60;
constexpr float kIndent = 10;
/// A page has its help button beside the last row.
constexpr float kHelpButtonRoom = 64;
constexpr float kTopValueY = 200;
constexpr float kRowPitch = 60;
constexpr float kTitleLift = 26;
constexpr engine::Color kTitleColor{50, 40, 0};
// These follow the order of `TROW`, since the same row number picks the title and the value.
constexpr std::array kTitleKeys{"T_RECENT_RECORDS", "T_OVERALL_RECORDS", "T_BLACK_RECORDS",
                                "T_WHITE_RECORDS"};
constexpr float kFlipSeconds = 0.1f;

}  // namespace

gameResultLayer* gameResultLayer::create(float width) {
    return engine::create<gameResultLayer>(width);
}

bool gameResultLayer::init(float width) {
    setSize({width > 0 ? width : gameManager()._sVisibleSize.width - kPageMargins, kTableHeight});
    // On a screen 640 wide, the page form is 580 wide and leaves 580 - 20 - 64 = 496 for a value.
    // A panel made 400 wide has no help button and leaves 380.
    _fValueWidth = this->width() - 2 * kIndent - (width > 0 ? 0 : kHelpButtonRoom);
    const auto addLine = [this](LabelEx* label, float y) {
        return place(label, {.at = {kIndent, y}, .z = zorder::kContent, .anchor = engine::anchor::kLeft});
    };
    for (int row = 0; row < ROW_COUNT; ++row) {
        // The values stand at 200, 140, 80 and 20, with their titles 26 higher.
        const float y = kTopValueY - kRowPitch * static_cast<float>(row);
        addLine(makeLabel(localized(kTitleKeys[row]), {.size = 23, .color = kTitleColor}), y + kTitleLift);
        _pValues[row] = addLine(makeLabel({}, {.size = 28}), y);
    }
    if (width > 0) {
        resetData();
    } else {
        resetUI();
    }
    return true;
}

void gameResultLayer::resetUI() {
    // A flip that is still running would go on changing the scale, so it is stopped before the
    // panel is folded flat.
    stopActions();
    setScale({1, 0});
    // At once, unseen: by the time that the panel unfolds, another tab may be selected.
    resetData();
    run({act::delay(kFlipSeconds), act::scaleTo(kFlipSeconds, 1)});
}

void gameResultLayer::resetDataWithInverse(bool inverse, bool mine) {
    const userGameData* const data = gameManager().getGameResultStatusData(mine, true);
    // Without data the labels keep the texts they had.
    if (!data) return;

    std::array<GameResult, ROW_COUNT> results;
    results[ROW_RECENT].setRecentVal(data->recent);
    results[ROW_OVERALL].setWLD(data->wins, data->losses, data->draws);
    results[ROW_BLACK].setWLD(data->blackWins, data->blackLosses, data->blackDraws);
    // White's record is not stored but is what remains of the overall one: 30 wins with 18 as
    // black make 12 as white.
    results[ROW_WHITE].setWLD(data->wins - data->blackWins, data->losses - data->blackLosses,
                              data->draws - data->blackDraws);
    for (int row = 0; row < ROW_COUNT; ++row) {
        results[row].setInverse(inverse);
        _pValues[row]->setText(GameManager::getResultStr(results[row]));
    }
    fitValues();
}

void gameResultLayer::fitValues() {
    // Starting from the room itself keeps the scale at 1 or below, so short values are not
    // enlarged. With room for 496 and a widest value of 620, all four are scaled by 0.8 and stay
    // equal in size.
    float widest = _fValueWidth;
    for (const Node* value : _pValues) widest = std::max(widest, value->width());
    for (Node* value : _pValues) value->setScale(_fValueWidth / widest);
}
