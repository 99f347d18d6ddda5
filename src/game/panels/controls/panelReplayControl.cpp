/*
 * Shows the counter and the arrow keys of a replay and passes each key on to an operation of the
 * game scene. That operation answers how many stones are now shown, and changeDolStep turns the
 * answer into the figure, its colour and the stone beside it. changeMaxStep sets the length, and
 * moves the shown figure only at the end of the main line.
 */
#include "game/panels/controls/panelReplayControl.h"

#include "_common/text/NumberText.h"
#include "game/GameManager.h"
#include "game/board/spDol.h"
#include "game/panels/GameActions.h"
#include "game/panels/PanelParts.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace anchor = engine::anchor;

namespace {

constexpr engine::Color kVariationColor{48, 200, 39};
constexpr engine::Size kPlateSize{224, 84};
constexpr float kStoneX = 44;
constexpr float kCounterWidth = 130;
constexpr float kCounterScale = 0.62f;
/// The figures of the font stand this far above the middle of their label.
constexpr float kFigureRise = 13;

struct StepKey {
    const char* name;
    const char* frame;
    /// From the middle of the strip; the keys on the left point to the left.
    float offset;
    // Its answer is the number of stones shown afterwards, which step hands to changeDolStep.
    int (gameScene::*operation)();
};

constexpr StepKey kStepKeys[] = {
    {"replay.start", "btn_play2", -264, &gameScene::undoAll},
    {"replay.back", "btn_play", -168, &gameScene::undo},
    {"replay.forward", "btn_play", 168, &gameScene::play},
    {"replay.end", "btn_play2", 264, &gameScene::playAll},
};

}  // namespace

void panelReplayControl::makePlayCtlUI() {
    addCounter();
    for (const StepKey& key : kStepKeys) {
        placeButton(this, makeArrowKey(key.frame, key.offset < 0),
                    {.at = center() + engine::Point(key.offset, 0), .z = zorder::kContent},
                    withClick([this, operation = key.operation] { step(operation); }))
            ->setName(key.name);
    }
    // The counter has to exist by now, since changeMaxStep writes to its labels. The length given
    // twice makes the replay open at its end, as in 57/57.
    const int length = gameScene::_this ? gameScene::_this->initGiboView() : 0;
    changeMaxStep(length, length);
}

void panelReplayControl::addCounter() {
    Node* plate = add(makeInset(kPlateSize), center(), zorder::kContent);
    const float middle = plate->height() / 2;

    spriteButton* stoneButton = spriteButton::create(engine::Size(plate->height(), plate->height()));
    placeButton(plate, stoneButton, {.at = {kStoneX, middle}}, withClick(toggleRecordNumbers), {2, -2})
        ->setName("replay.numbers");
    _pStone = stoneButton->add(spDol::create(KIVO::DOL_BLACK), stoneButton->center());

    // On a plate 224 wide the middle lies at 224 - 65 - 12 = 147, so a text of the full 130 ends
    // at 212, 12 short of the edge.
    _pCounter = plate->place(
        Node::create(), {.at = {plate->width() - kCounterWidth / 2 - 12, middle}, .anchor = anchor::kCenter});
    const auto addText = [this](const char* text) {
        return _pCounter->place(makeDigits(kRimmedDigits, text),
                                {.anchor = anchor::kLeft, .color = palette::kLightText});
    };
    // The order of these three calls is the order on the plate, since centerCounter goes through
    // the children in turn.
    _pShown = addText("0");
    addText("/");
    _pLength = addText("0");
}

void panelReplayControl::centerCounter() {
    // Sets the texts end to end and gives the node their total width: widths of 40, 12 and 60 put
    // them at 0, 40 and 52 and make the node 112 wide. Its centre anchor then keeps the whole in
    // the middle.
    float x = 0;
    for (Node* text : _pCounter->children()) {
        text->setPosition({x, -kFigureRise});
        x += text->width();
    }
    _pCounter->setSize({x, 0});
    shrinkToWidth(_pCounter, kCounterWidth, kCounterScale);
}

void panelReplayControl::step(int (gameScene::*operation)()) {
    if (!gameScene::_this) return;
    // A step forward lays the whole position out again, which must not sound stone by stone.
    gameManager()._bPutDolEffect = false;
    changeDolStep((gameScene::_this->*operation)());
    gameManager()._bPutDolEffect = true;
}

void panelReplayControl::changeDolStep(int shown) {
    _pShown->setText(INT2STR(shown));
    // A count of 0 already belongs to a variation; only a negative one means the main line.
    _pShown->setColor(gameManager()._nBranchDolCnt >= 0 ? kVariationColor : palette::kLightText);
    _pStone->change(KIVO::colourToMove(shown));
    centerCounter();
}

void panelReplayControl::changeMaxStep(int length, int shown) {
    _pLength->setText(INT2STR(length));
    // A viewer who has stepped back stays there: at 30 of 50, a new length of 51 changes only the
    // second figure.
    if (shown == length && gameManager()._nBranchDolCnt < 0) changeDolStep(length);
    // The length may have gained a digit, so the texts are centred even if the shown figure stays.
    centerCounter();
}
