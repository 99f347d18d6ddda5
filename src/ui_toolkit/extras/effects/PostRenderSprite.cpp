#include "ui_toolkit/extras/effects/PostRenderSprite.h"

#include "engine/scene/Director.h"

PostRenderSprite* PostRenderSprite::create(engine::Size size) {
    return engine::create<PostRenderSprite>(size);
}

bool PostRenderSprite::init(engine::Size size) {
    const engine::View& view = engine::director().view();
    if (size.isEmpty()) size = view.designSize();
    _pTarget = engine::RenderTarget::create(size, view.viewport().width / view.designSize().width);
    setTexture(_pTarget->texture());
    setSize(size);
    setAnchor(engine::anchor::kBottomLeft);
    setUpdating(true);
    return true;
}

void PostRenderSprite::update(float) {
    if (!isVisible()) return;
    engine::Renderer& renderer = engine::director().renderer();
    _pTarget->paint(renderer, engine::kTransparent, [&] {
        for (engine::Node* child : children()) child->render(renderer, {});
    });
}

void PostRenderSprite::drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) {
    draw(renderer, state);
}
