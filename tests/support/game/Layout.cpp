/*
 * Checks where the texts of a screen end up, once for each language and window shape that
 * displays() hands to the tests. inspectLayout walks the nodes of the frontmost layer and works
 * out two boxes for each caption: where its letters stand, and how much of them the clipping nodes
 * around it let through. It compares these with the window, the button around the text, and the
 * nodes and texts met earlier in the walk. The checks are expectations, not assertions, so one run
 * reports every text that fails.
 */
#include "support/game/Layout.h"

#include <algorithm>
#include <cstdlib>

#include "_common/text/StrUtil.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Languages.h"
#include "game/board/BoardPicture.h"
#include "game/overlays/matchingLayer.h"
#include "support/ui/Driver.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/display/spBadge.h"
#include "ui_toolkit/popup/popupBase.h"

using engine::Label;
using engine::Node;
using engine::Rect;

namespace {

constexpr engine::Size kLowWindow{640, 960};
constexpr engine::Size kCommonWindow{720, 1280};
constexpr engine::Size kTallWindow{1080, 2340};
// The broadest shape: its width is 0.75 of its height, against 0.67, 0.56 and 0.46 for the three
// above. Only the short list in displays() uses it.
constexpr engine::Size kWideWindow{1200, 1600};

/// The blank above and below a line's letters, in font sizes.
constexpr float kLeading = 0.25f;

struct ShownText {
    const Label* label;
    Rect letters;
    /// What the lists and pages around it let through.
    Rect inSight;
};

// The search begins at the parent, so a node is not its own ancestor. isCaption needs that:
// otherwise every label would count as lying inside a label. The nearest match wins.
template <class T>
const T* ancestorOf(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* match = dynamic_cast<const T*>(above)) return match;
    }
    return nullptr;
}

// A label's box may be larger than its text, so the width is the lesser of the two and the style's
// indent places it. At a font size of 40, 10 units of blank come off both the top and the bottom.
// The box is built in the label's own coordinates and then taken to the world's.
Rect lettersOf(const Label& label) {
    const float width = std::min(label.width(), label.widthOf(label.text()));
    const float blank = kLeading * label.fontSize();
    return label.worldTransform().apply(
        Rect(label.style().indentOf(width, label.size()), blank, width, label.height() - 2 * blank));
}

// Applies every clipping ancestor, not just the nearest, since lists can lie within pages. The
// result is empty for a row that is scrolled out of its list.
Rect clipped(Rect box, const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) box = box.intersection(above->worldBounds());
    }
    return box;
}

/// Leaves out the marks on a board, which scroll with it, and a label that is the rim of another.
bool isCaption(const Label& label) {
    return !label.text().empty() && !ancestorOf<BoardPicture>(label) && !ancestorOf<Label>(label);
}

// Compares the left and right edges only; touching edges count as inside. Callers that care about
// height test it themselves.
bool spans(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.right() <= outer.right();
}

/// A scroll view that takes no touches is a window that is meant to cut off what is too long for it.
bool isCutOnPurpose(const Label& label) {
    const auto* view = ancestorOf<engine::ScrollView>(label);
    return view && !view->isTouchEnabled();
}

void expectWithinBounds(const ShownText& text) {
    const std::string& words = text.label->text();
    const Rect window({}, engine::designSize());
    // A text that is cut on purpose may run on beyond the window, so only its visible part is held
    // to the left and right edges.
    const Rect& shown = isCutOnPurpose(*text.label) ? text.inSight : text.letters;
    EXPECT_TRUE(spans(window, shown) && text.inSight.y >= 0 && text.inSight.top() <= window.top())
        << words << " leaves the screen";
    if (!isCutOnPurpose(*text.label)) {
        // Only widths are compared, so a row that its list cuts off at the top or bottom passes.
        // The tolerance of 1 absorbs rounding in the transforms.
        EXPECT_NEAR(text.inSight.width, text.letters.width, 1) << words << " is clipped";
    }

    const auto* button = ancestorOf<engine::Button>(*text.label);
    if (button && !ancestorOf<spBadge>(*text.label)) {
        EXPECT_TRUE(spans(button->worldBounds(), text.letters)) << words << " leaves its button";
    }
}

// Only a spriteButton with a face can cover a text, and the button that holds the text does not
// count. The button's own box is clipped too, so one that is scrolled out of its list covers
// nothing.
void expectUncovered(const ShownText& text, const Node& inFront) {
    const auto* button = dynamic_cast<const spriteButton*>(&inFront);
    if (!button || !button->getFace() || button->encloses(text.label)) return;
    EXPECT_TRUE(clipped(button->worldBounds(), *button).intersection(text.inSight).isEmpty())
        << text.label->text() << " lies under the button " << button->getFace()->frameName();
}

}  // namespace

std::string Display::name() const {
    return StrUtil::format("%s_%.0fx%.0f", language, window.width, window.height);
}

std::vector<Display> displays() {
    // Only the presence of the variable matters; an empty value switches to the long list as well.
    if (!std::getenv("KIVO_SCREENSHOTS")) {
        return {{"en", kWideWindow},   {"de", kLowWindow},    {"es", kLowWindow},    {"ko", kLowWindow},
                {"ru", kCommonWindow}, {"fr", kCommonWindow}, {"zh", kCommonWindow}, {"ja", kTallWindow},
                {"pt", kTallWindow},   {"it", kTallWindow}};
    }
    std::vector<Display> all;
    for (const SLANGUAGE& language : _g_LanguageList) {
        if (language.code == AUTO_LANGUAGE) continue;
        // Display holds a bare pointer to the code's characters, so the language list has to
        // outlive the displays made from it.
        for (const engine::Size window : {kLowWindow, kCommonWindow, kTallWindow})
            all.push_back({language.code.data(), window});
    }
    return all;
}

std::string nameOfDisplay(const testing::TestParamInfo<Display>& info) {
    return info.param.name();
}

// The walk has to meet front nodes before those behind them, because a text is compared only with
// what came earlier.
void inspectLayout(Driver& driver, const std::string& screen, const Display& display) {
    SCOPED_TRACE(screen);
    driver.screenshot(screen + '_' + display.name());

    std::vector<const Node*> nodesInFront;
    std::vector<ShownText> textsInFront;
    // What covers the screen is inspected alone: a popup, or else the search for an opponent.
    const Node* front = driver.find<popupBase>();
    if (!front) front = matchingLayer::_this;
    for (const Node* node : driver.findAll<Node>(front)) {
        // Done before the caption test, so that nodes without text are remembered too. A label
        // thereby meets itself in the loop below, which does no harm, as it is no spriteButton.
        nodesInFront.push_back(node);
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label || !isCaption(*label)) continue;
        const Rect letters = lettersOf(*label);
        const ShownText text{label, letters, clipped(letters, *label)};
        // A text wholly outside the window or its list is neither checked nor remembered, so it
        // cannot clash with a visible one.
        if (text.inSight.intersection({{}, engine::designSize()}).isEmpty()) continue;

        expectWithinBounds(text);
        for (const Node* inFront : nodesInFront) expectUncovered(text, *inFront);
        for (const ShownText& other : textsInFront) {
            EXPECT_TRUE(text.inSight.intersection(other.inSight).isEmpty())
                << label->text() << " overlaps " << other.label->text();
        }
        // Added after the comparison, or the text would overlap itself. Each pair is thus compared
        // once.
        textsInFront.push_back(text);
    }
    // Without this, a screen that shows no text at all would pass.
    EXPECT_FALSE(textsInFront.empty());
}
