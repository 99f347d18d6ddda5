#include "_common/media/EngineView.h"

#include "engine/scene/Director.h"

namespace {

engine::Size toEngine(ViewSize size) {
    return {size.width, size.height};
}

}  // namespace

bool EngineView::exists() const {
    return engine::Director::current() != nullptr;
}

ViewSize EngineView::frameSize() const {
    const engine::Size size = engine::director().view().frameSize();
    return {size.width, size.height};
}

void EngineView::setFrameSize(ViewSize size) {
    engine::director().view().setFrameSize(toEngine(size));
}

void EngineView::setDesignSize(ViewSize size) {
    engine::director().view().setDesignSize(toEngine(size));
}

bool EngineView::capture(const std::string& path) {
    engine::Director& director = engine::director();
    director.pictures().removeTexture(path);
    return director.capture().save(path);
}
