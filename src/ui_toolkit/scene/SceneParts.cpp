#include "ui_toolkit/scene/SceneParts.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui_toolkit/UiContext.h"

namespace act = engine::act;

namespace {

constexpr float kPageSlideSeconds = 0.2f;
constexpr float kGapBetweenPages = 20;

}  // namespace

void addWallpaper(engine::Node* layer) {
    const engine::Size window = UiContext::current()._sWinSize;
    engine::Node* const paper =
        layer->place(engine::Sprite::create("main_back"), {.anchor = engine::anchor::kBottomLeft});
    paper->setScale(std::max(window.width / paper->width(), window.height / paper->height()));
}

engine::Action* slidePages(engine::Node* shown, engine::Node* next, engine::Point rest, bool fromRight) {
    const engine::Point aside((next->width() + kGapBetweenPages) * (fromRight ? 1 : -1), 0);
    next->setPosition(rest + aside);
    return act::together({act::on(shown, act::moveTo(kPageSlideSeconds, rest - aside)),
                          act::on(next, act::moveTo(kPageSlideSeconds, rest))});
}
