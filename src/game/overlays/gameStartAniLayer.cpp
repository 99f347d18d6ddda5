/*
 * Shows both players' pictures and banners, slides them away and then starts the game. Each half
 * is built by the same code from a Side, whose sign mirrors every horizontal offset. The two
 * halves run as one joint action on the layer, and only after both have ended does ready() hand
 * over to the scene and remove the layer.
 */
#include "game/overlays/gameStartAniLayer.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ColorBox.h"
#include "game/GameManager.h"
#include "game/panels/PlayerCard.h"
#include "game/panels/userPicture.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/label/Labels.h"

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace {

// The stages run one after another within a half: 0.4 + 0.3 + 1 + 0.2 gives 1.9 seconds before
// play starts.
constexpr float kGrowSeconds = 0.4f;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kHoldSeconds = 1;
constexpr float kSlideOutSeconds = 0.2f;

/// Between the middle of the play area and the pictures above it, or the banners below.
constexpr float kGap = 20;
constexpr float kPicturesScale = 1.3f;
constexpr float kPictureOffset = 106;
constexpr float kBannerHeight = 100;
constexpr float kFlagInset = 3;
constexpr float kNameInset = 60;

/// One half of the presentation; the other is its mirror image.
struct Side {
    /// -1 on the left, 1 on the right.
    float outwards;
    engine::Color banner;
    engine::Color text;

    /// The anchor's x for what hangs outwards from the middle of the screen.
    float innerEdge() const { return outwards < 0 ? 1 : 0; }
};
// Black's inner edge is 1, so its banner hangs by its right end from the middle and reaches left;
// white's is 0 and reaches right.
constexpr Side kBlackSide{-1, palette::kDark, palette::kLightText};
constexpr Side kWhiteSide{1, palette::kLightText, palette::kDark};

// Flag and name are both anchored at the banner's inner edge and moved outwards from there. The
// name's label starts empty, and showName fills and fits it: a banner 360 wide leaves 360 - 60 -
// 10 = 290 for the name.
Node* makeBanner(const PlayerCard& player, const Side& side, float width) {
    Node* banner = engine::ColorBox::create({width, kBannerHeight}, side.banner);
    const Point anchor(side.innerEdge(), 0.5);
    const Point edge = banner->size().at(anchor);
    banner->place(spFlag::create(player.country),
                  {.at = edge + Point(side.outwards * kFlagInset, 0), .anchor = anchor});
    LabelEx* name = banner->place(
        makeLabel({}, {.size = 36, .color = side.text}),
        {.at = edge + Point(side.outwards * kNameInset, 0), .z = zorder::kContent, .anchor = anchor});
    showName(name, player.name, width - kNameInset - 10);
    return banner;
}

/// Adds a player's picture and banner to the layer, and answers their part of the show.
engine::Action* present(Node* layer, const PlayerCard& player, const Side& side) {
    const engine::Rect area = gameScene::getPlayArea();
    // The stage's scale applies to offsets within it too, so a picture stands 106 * 1.3, about
    // 138, from the middle. Its own horizontal scale starts at 0, which makes it unfold sideways.
    Node* stage = layer->place(
        Node::create(), {.at = area.center() + Point(0, kGap), .z = zorder::kFace, .scale = kPicturesScale});
    userPicture* picture = stage->place(
        userPicture::create(),
        {.at = {side.outwards * kPictureOffset, 0}, .anchor = engine::anchor::kBottom, .scale = {0, 1}});
    player.showPicture(picture);

    // Where the banner's inner top corner comes to rest, the same point for both sides. The start
    // lies half the area's width and 10 more outwards: in an area 720 wide, white's banner begins
    // at 370 right of the middle, just past the edge at 360.
    const Point rest = area.center() - Point(0, kGap);
    Node* banner = layer->place(makeBanner(player, side, area.width / 2),
                                {.at = rest + Point(side.outwards * (area.width / 2 + 10), 0),
                                 .z = zorder::kFace,
                                 .anchor = {side.innerEdge(), 1}});

    // A full width carries both out of the play area. The picture moves inside the scaled stage,
    // so it covers 1.3 times the distance in the same time.
    const Point away(side.outwards * area.width, 0);
    return act::sequence({act::on(picture, act::scaleTo(kGrowSeconds, 1)),
                          act::on(banner, act::moveTo(kSlideInSeconds, rest)->eased(engine::ease::out(4))),
                          act::delay(kHoldSeconds),
                          act::together({act::on(picture, act::moveBy(kSlideOutSeconds, away)),
                                         act::on(banner, act::moveBy(kSlideOutSeconds, away))})});
}

}  // namespace

gameStartAniLayer* gameStartAniLayer::create() {
    return engine::create<gameStartAniLayer>();
}

bool gameStartAniLayer::init() {
    playFx(FX_GAME_START);
    const PlayerCard me = PlayerCard::ofMe();
    // Every type but an online game is presented as one against the computer at the selected
    // level.
    const PlayerCard opponent = gameManager()._nGameType == TGAME_ONLINE
                                    ? PlayerCard::ofOnlineOpponent()
                                    : PlayerCard::ofComputer(GameManager::SELECTED_LEVEL);
    const bool asBlack = gameManager()._nMyDolType == KIVO::DOL_BLACK;
    run({act::together({present(this, asBlack ? me : opponent, kBlackSide),
                        present(this, asBlack ? opponent : me, kWhiteSide)}),
         act::call([this] { ready(); })});
    return true;
}

// The scene may be gone by now, and then the layer just removes itself. The removal stays last, so
// that nothing here uses the layer after it.
void gameStartAniLayer::ready() {
    if (gameScene::_this) gameScene::_this->gameStart();
    removeFromParent();
}
