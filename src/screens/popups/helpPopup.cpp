/*
 * Shows the rule pages one at a time in a wooden panel. The pages lie side by side on one strip
 * node, and both the arrows and the swipes end in `setPageNo`, which clamps the number, slides the
 * strip, rewrites the counter and may reveal the close button. That method uses the strip, the
 * counter and the close button without a check, so `init` creates all three before its first call.
 */
#include "screens/popups/helpPopup.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "screens/popups/helpPage.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/woodPanel.h"

using engine::Point;

namespace {

constexpr int kDimOpacity = 80;
constexpr engine::Size kPanelSize{620, 730};
constexpr float kPanelLift = 40;
constexpr float kOpenSeconds = 0.15f;
constexpr float kMaxTitleWidth = 460;

constexpr engine::Rect kPageWindow{13, 89, 594, 600};
// Wider than the window by 40, so that a page at rest has its neighbours wholly outside the
// clipped area.
constexpr float kPagePitch = kPageWindow.width + 40;
constexpr int kLastPage = helpPage::PAGE_COUNT - 1;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSwipeDistance = 20;

constexpr engine::Color kArrowColor{48, 200, 39};
constexpr float kArrowOffset = 150;

}  // namespace

helpPopup* helpPopup::create(bool closable) {
    return openPopup<helpPopup>(closable);
}

bool helpPopup::init(bool closable) {
    // The popup itself takes the swipes, so the blocker has to lie behind it.
    addBackdrop(kDimOpacity)->setZ(-1);
    setTouchEnabled(true);

    woodPanel* const panel =
        add(woodPanel::create(kPanelSize, woodPanel::POPUP), windowCenter(kPanelLift), 1);
    panel->getEdge()->setPosition({panel->center().x, 381});
    _pCloseBtn = addCloseButton(panel, {614, 738});
    _pCloseBtn->setVisible(closable);
    Node* const title = panel->add(makeLabel(localized("HELP_TITLE"), {.size = 36, .color = {30, 30, 30}}),
                                   {panel->center().x, 708}, zorder::kRaised);
    shrinkToWidth(title, kMaxTitleWidth);

    addPages(panel);
    addPageControls(panel);
    // The page number is 0 already, so this plays no sound, but it fills in the counter with
    // "1/3".
    setPageNo(0);
    popIn(panel, kOpenSeconds);
    return true;
}

void helpPopup::addPages(Node* panel) {
    Node* const window = panel->add(Node::create(kPageWindow.size()), kPageWindow.origin(), zorder::kContent);
    // Without clipping, the neighbouring pages would show beside the panel.
    window->setClipsChildren(true);
    _pPages = window->add(Node::create());
    for (int page = 0; page < helpPage::PAGE_COUNT; ++page) {
        _pPages->add(helpPage::create(page), window->center() + Point(kPagePitch * page, 0));
    }
}

void helpPopup::addPageControls(Node* panel) {
    Node* const controls =
        panel->place(Node::create(), {.at = {panel->center().x, 60}, .z = zorder::kContent, .scale = 0.9});
    _pPageLabel = controls->add(makeDigits(kRimmedDigits), Point(0, -10));

    // One picture serves both arrows: the backward one is mirrored and sits at -150, the forward
    // one at 150.
    const auto addArrow = [controls](bool backwards, std::function<void()> handler) {
        engine::Sprite* const arrow = engine::Sprite::create("btn_play");
        arrow->setColor(kArrowColor);
        arrow->setFlipped(backwards, false);
        placeButton(controls, spriteButton::create(arrow),
                    {.at = {backwards ? -kArrowOffset : kArrowOffset, 0}}, std::move(handler));
    };
    addArrow(true, [this] { onPagePrev(); });
    addArrow(false, [this] { onPageNext(); });
}

void helpPopup::setPageNo(int page) {
    // The arrows stay active at both ends. Going back from page 0 asks for -1, which becomes 0
    // again, so no sound plays and the strip stays where it is.
    page = std::clamp(page, 0, kLastPage);
    if (page != _nPageNo) playFx(FX_SCROLL);
    _nPageNo = page;
    // The strip moves against the page order: page 2 needs x = -634 * 2 = -1268 to bring the third
    // page to the window's middle.
    _pPages->run(engine::act::moveTo(kTurnSeconds, {-kPagePitch * page, 0}), "turn");
    _pPageLabel->setText(StrUtil::format("%d/%d", page + 1, helpPage::PAGE_COUNT));
    // Only ever shows the button, so it stays when the player turns back from the last page.
    if (page == kLastPage) _pCloseBtn->setVisible(true);
}

void helpPopup::onPagePrev() {
    setPageNo(_nPageNo - 1);
}

void helpPopup::onPageNext() {
    setPageNo(_nPageNo + 1);
}

void helpPopup::onTouchEnded(const engine::Touch& touch) {
    // Only the horizontal way from start to end counts. From x = 300 to 250 the travel is -50,
    // which turns to the next page; 20 or less either way does nothing.
    const float travel = touch.position.x - touch.start.x;
    if (travel > kSwipeDistance) {
        onPagePrev();
    } else if (travel < -kSwipeDistance) {
        onPageNext();
    }
}
