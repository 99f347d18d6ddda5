/*
 * Builds a modal card from its content and lets it be answered once. The parts are made first,
 * then measured and stacked from the top down, and the card is scaled to fit the screen. Taps on
 * buttons and rows and the back key all end in finish, which takes the dialog away before it runs
 * the handler. The close text decides between a line of buttons and a cross in the corner.
 */
#include "services/local/screen/Dialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Actions.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "services/local/screen/Look.h"

using namespace engine;

namespace services {
namespace {

constexpr float kCardWidth = 528;
constexpr float kCardRadius = 28;
constexpr float kPadding = 40;
// 528 - 2 * 40 = 448, the width that paragraphs, rows and buttons share.
constexpr float kInnerWidth = kCardWidth - 2 * kPadding;
constexpr float kGap = 22;
constexpr float kControlHeight = 76;
constexpr float kControlRadius = 18;
constexpr float kCrossSize = 22;
constexpr float kTitleSize = 36;
constexpr float kTextSize = 26;
constexpr int kDimming = 170;
constexpr int kPressedOpacity = 170;

/// Pales while it is pressed.
class FlatButton final : public Button {
    void onPressStateChangedToPressed() override { setOpacity(kPressedOpacity); }
    void onPressStateChangedToNormal() override { setOpacity(kOpaque); }
};

Node* captionedBox(const std::string& text, float width, Color fill, Color ink) {
    Node* const box = look::roundedBox({width, kControlHeight}, kControlRadius, fill);
    // The caption is shrunk to leave 11 units free on either side.
    box->add(look::line(text, kTextSize, ink, width - kGap), box->center());
    return box;
}

Node* strip() {
    Node* const node = Node::create({kInnerWidth, kControlHeight});
    node->setAnchor(anchor::kCenter);
    return node;
}

}  // namespace

bool Dialog::init(const Content& content) {
    _onClose = content.onClose;
    setSize(designSize());
    setTouchEnabled(true);
    add(ColorBox::create(size(), content.coversScreen ? look::kNight : kBlack.withAlpha(kDimming)));

    Node* const card = add(makeCard(content), center());
    // A card 800 high on a screen of 640 is scaled to (640 - 40) / 800 = 0.75, while a card that
    // fits is not enlarged. The opening animation starts at 92% of that, here 0.69.
    const float fitting = std::min(1.0f, (height() - kPadding) / card->height());
    card->setScale(fitting * 0.92f);
    card->run(act::scaleTo(0.15f, fitting)->eased(ease::out()));
    return true;
}

std::vector<Node*> Dialog::makeParts(const Content& content) {
    std::vector<Node*> parts;
    if (content.picture) parts.push_back(content.picture);
    parts.push_back(look::paragraph(content.title, kTitleSize, look::kInk, kInnerWidth));
    if (!content.body.empty())
        parts.push_back(look::paragraph(content.body, kTextSize, look::kMuted, kInnerWidth));
    for (const Row& row : content.rows) parts.push_back(makeRow(row));
    // The accept button is made in there as well, so an accept text shows only together with a
    // close text.
    if (!content.closeText.empty()) parts.push_back(makeButtons(content));
    return parts;
}

Node* Dialog::makeCard(const Content& content) {
    const std::vector<Node*> parts = makeParts(content);
    const bool hasCross = content.closeText.empty();
    const float headroom = hasCross ? kControlHeight : kPadding;
    // Each part below adds a gap after itself, so one gap is taken off in advance. Parts of 40 and
    // 76 with a close text give 40 + 40 - 22 + 62 + 98 = 218.
    float height = headroom + kPadding - kGap;
    for (const Node* part : parts) height += part->height() + kGap;

    Node* const card = look::roundedBox({kCardWidth, height}, kCardRadius, look::kPaper);
    float top = height - headroom;
    for (Node* part : parts) {
        // Places the part by its middle, so each part, the caller's picture included, has to be
        // anchored at its centre.
        card->add(part, {kCardWidth / 2, top - part->height() / 2});
        top -= part->height() + kGap;
    }
    if (hasCross) {
        Node* const button =
            makeButton({kControlHeight, kControlHeight}, look::cross(kCrossSize, look::kMuted), _onClose);
        // The centre lies 40 units in from both edges, so the tap area of 76 ends 2 units short of
        // them.
        card->add(button, {kCardWidth - kPadding, height - kPadding})->setName(kCloseName);
    }
    return card;
}

Node* Dialog::makeRow(const Row& row) {
    Node* const line = strip();
    // A row that can be deleted gives up 76 units, which leaves a box of 372 with the cross
    // centred at 410.
    const float width = kInnerWidth - (row.onDelete ? kControlHeight : 0);
    Node* const box = captionedBox(row.text, width, look::kShade, look::kInk);
    // The box's own centre serves as its position in the strip, which sets it flush left. Without
    // a pick handler it stays a plain box that cannot be tapped.
    line->add(row.onPick ? makeButton(box->size(), box, row.onPick) : box, box->center());
    if (row.onDelete) {
        Node* const button =
            makeButton({kControlHeight, kControlHeight}, look::cross(kCrossSize, look::kMuted), row.onDelete);
        line->add(button, {width + kControlHeight / 2, kControlHeight / 2})->setName("services.delete");
    }
    return line;
}

Node* Dialog::makeButtons(const Content& content) {
    Node* const line = strip();
    const bool both = !content.acceptText.empty();
    // Two buttons are (448 - 22) / 2 = 213 wide each. The second is centred at 106.5 + 235 = 341.5
    // and so ends exactly at 448.
    const Size each(both ? (kInnerWidth - kGap) / 2 : kInnerWidth, kControlHeight);
    Node* const closeFace = captionedBox(content.closeText, each.width, look::kShade, look::kInk);
    line->add(makeButton(each, closeFace, _onClose), each.center())->setName(kCloseName);
    if (both) {
        Node* const face = captionedBox(content.acceptText, each.width, look::kAccent, kWhite);
        line->add(makeButton(each, face, content.onAccept), each.center() + Point(each.width + kGap, 0))
            ->setName(kAcceptName);
    }
    return line;
}

Node* Dialog::makeButton(Size size, Node* face, std::function<void()> handler) {
    Button* const button = make<FlatButton>();
    button->setSize(size);
    button->add(face, size.center());
    button->onTap([this, handler = std::move(handler)] { finish(handler); });
    return button;
}

void Dialog::finish(const std::function<void()>& handler) {
    // The flag is set before the handler runs, so a second tap or a back key during it does
    // nothing.
    if (std::exchange(_finished, true)) return;
    // Comes before the handler because that may show another dialog, as the snapshot chooser does
    // after a deletion.
    removeFromParent();
    if (handler) handler();
}

bool Dialog::onBackKey() {
    finish(_onClose);
    return true;
}

}  // namespace services
