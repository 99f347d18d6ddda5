/*
 * Puts dialogs and the banner on the director's overlay and takes down whatever is left there when
 * it is destroyed. The nodes are held by weak references, because an answered dialog removes
 * itself. Without a director nothing is built, but a dialog's close handler still runs, so its
 * caller gets an answer.
 */
#include "services/local/screen/Screen.h"

#include "engine/scene/ColorBox.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "services/local/screen/Look.h"

using namespace engine;

namespace services {
namespace {

// The order counts: a dialog has to lie above the banner.
enum Depth { kBannerDepth, kDialogDepth };

}  // namespace

Screen::~Screen() {
    for (Node* node : _shown) {
        if (node) node->removeFromParent();
    }
}

void Screen::put(Node* node, int z) {
    // Drops the references to nodes that are gone, so the list does not grow with each dialog.
    std::erase_if(_shown, [](const Node* shown) { return !shown; });
    _shown.emplace_back(director().overlay().add(node, z));
}

Dialog* Screen::show(const Dialog::Content& content) {
    if (!Director::current()) {
        if (content.onClose) content.onClose();
        return nullptr;
    }
    director().input().cancelTouches();
    Dialog* const dialog = create<Dialog>(content);
    put(dialog, kDialogDepth);
    return dialog;
}

Node* Screen::showBanner(Size shape) {
    constexpr float kTextSize = 20;
    constexpr float kTextShare = 0.8f;
    constexpr float kEdge = 2;
    constexpr Color kFaint{134, 124, 112};
    if (!Director::current()) return nullptr;

    const float width = designSize().width;
    // Keeps the proportions at full width: a shape of 320 by 50 on a width of 640 becomes 100
    // high.
    Node* const strip = ColorBox::create({width, width / shape.width * shape.height}, look::kNight);
    strip->setName("services.banner");
    strip->setTouchEnabled(true);
    strip->add(ColorBox::create({width, kEdge}, kFaint.withAlpha(60)), {0, strip->height() - kEdge});

    // It outlasts every scene, and with them any change of language.
    Label* const caption =
        strip->add(look::paragraph("", kTextSize, kFaint, width * kTextShare), strip->center());
    const auto translate = [this, caption] { caption->setText(text("SERVICE_BANNER")); };
    // Fills the caption at once, as the repeated call only refreshes it every quarter of a second.
    translate();
    strip->every(0.25f, translate);
    put(strip, kBannerDepth);
    return strip;
}

}  // namespace services
