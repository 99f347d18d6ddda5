#include "ui_toolkit/extras/helpers/NodeHelpers.h"

#include "_common/storage/PathManager.h"
#include "_common/text/StrUtil.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "ui_toolkit/UiContext.h"

using engine::Node;
using engine::Point;
using engine::Sprite;

namespace {

constexpr const char* kUnknownFlag = "image/flags/xx.png";
constexpr const char* kSavedPicture = "__tmp__.jpg";

constexpr int kShadowTag = 98765432;
constexpr int kShadowZ = -1;
constexpr int kShadowOpacity = 40;

template <class Predicate>
Node* findDepthFirst(Node* node, Predicate matches) {
    if (!node || matches(*node)) return node;
    for (Node* child : node->children()) {
        if (Node* found = findDepthFirst(child, matches)) return found;
    }
    return nullptr;
}

void replaceShadow(Sprite& node, Sprite* shadow, Point xRange, Point yRange) {
    if (Node* earlier = node.childWithTag(kShadowTag)) earlier->removeFromParent();
    shadow->setTag(kShadowTag);
    shadow->setFlipped(node.isFlippedX(), node.isFlippedY());
    const Point shift(xRange.x + xRange.y, yRange.x + yRange.y);
    node.place(
        shadow,
        {.at = node.center() + shift, .z = kShadowZ, .color = engine::kBlack, .opacity = kShadowOpacity});
}

}  // namespace

engine::Rect gameVisibleRect() {
    const float banner = std::trunc(UiContext::current().getBannerHeight());
    return {{0, banner}, engine::designSize() - engine::Size(0, banner)};
}

Sprite* makeCountryFlagImage(const std::string& code) {
    engine::Texture* flag = nullptr;
    // Codes come from other players, and must not lead out of the folder.
    if (code.find_first_of("./") == std::string::npos) {
        flag = engine::director().pictures().tryTexture("image/flags/" + StrUtil::ToLower(code) + ".png");
    }
    return flag ? Sprite::create(flag) : Sprite::fromFile(kUnknownFlag);
}

Node* getRecursiveChildByTag(Node* node, int tag) {
    return findDepthFirst(node, [tag](const Node& candidate) { return candidate.tag() == tag; });
}

Node* getRecursiveChildByName(Node* node, std::string_view name) {
    return findDepthFirst(node, [name](const Node& candidate) { return candidate.name() == name; });
}

std::string nodeToPngFile(Sprite* sprite) {
    if (!sprite || sprite->size().isEmpty()) return {};
    sprite->detach();

    engine::Renderer& renderer = engine::director().renderer();
    engine::RenderTarget* target = engine::RenderTarget::create(sprite->size());
    // Its placement is undone, so that it fills the picture.
    target->paint(renderer, engine::kTransparent,
                  [&] { sprite->render(renderer, {sprite->transform().inverse()}); });

    const std::string path = PathManager::getInstance()->getDocumentPath() + kSavedPicture;
    return target->read(renderer).save(path) ? path : std::string();
}

void _makeShadow(engine::NineSlice* node, Point xRange, Point yRange) {
    auto* shadow = engine::NineSlice::create(node->frame(), node->insets());
    shadow->setSize(node->size() + engine::Size(xRange.y - xRange.x, yRange.y - yRange.x));
    replaceShadow(*node, shadow, xRange, yRange);
}

void _makeShadow(Sprite* node, Point xRange, Point yRange) {
    replaceShadow(*node, Sprite::create(node->frame()), xRange, yRange);
}
