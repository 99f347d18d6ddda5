#include "ui_toolkit/extras/effects/WaveRipples.h"

#include <algorithm>

#include "GlslSources.h"
#include "engine/scene/Director.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

using engine::Point;
using engine::RenderTarget;
using engine::Size;

namespace {

const char* const shaderWaveRipplesHeightField_vert = engine::Program::kStandardVertexSource;

constexpr int kWidestField = 320;
constexpr float kPhaseLoopSeconds = 10;
constexpr float kSwellRadiansPerSecond = 10;

Size fieldSizeFor(Size picture) {
    const int width = std::clamp(static_cast<int>(picture.width / 2), 1, kWidestField);
    return {width, std::max(static_cast<int>(width / (picture.width / picture.height)), 1)};
}

RenderTarget* makeField(Size size) {
    RenderTarget* field = RenderTarget::create(size);
    field->texture()->setSampling(engine::Sampling::Nearest);
    return field;
}

Point reciprocal(Size size) {
    return {1 / size.width, 1 / size.height};
}

}  // namespace

WaveRipples* WaveRipples::createWithSprite(engine::Sprite* sprite) {
    auto* ripples = engine::make<WaveRipples>();
    return ripples->initWithSprite(sprite) ? ripples : nullptr;
}

bool WaveRipples::initWithSprite(engine::Sprite* sprite) {
    if (!sprite || !sprite->frame() || sprite->bounds().isEmpty()) return false;
    setSize(sprite->bounds().size());

    for (auto* field : {&_pPreviousField, &_pField, &_pNextField}) *field = makeField(fieldSizeFor(size()));
    _pFieldStep = engine::Effect::create(engine::director().renderer().namedProgram(
        "shaderWaveRipplesHeightField_frag", glsl::shaderWaveRipplesHeightField_frag,
        shaderWaveRipplesHeightField_vert));

    _pSource = sprite;
    bindProgram(*sprite, "shaderWaveRipples_frag", glsl::shaderWaveRipples_frag,
                glsl::shaderWaveRipples_vert);
    sprite->frame().texture->setSampling(engine::Sampling::Nearest);

    _pOutput = RenderTarget::create(size());
    _pOutputSprite = place(engine::Sprite::create(_pOutput->texture()), {.at = center(), .visible = false});
    setSwallowsTouches(false);
    setUpdating(true);
    return _pFieldStep && sprite->effect();
}

void WaveRipples::fireWaveAt(Point point) {
    _bCauseRipple = true;
    _sRippleOrigin = point * (_pField->size().width / width());
}

bool WaveRipples::onTouchBegan(const engine::Touch& touch) {
    onTouchMove(touch);
    return true;
}

void WaveRipples::onTouchMove(const engine::Touch& touch) {
    const Point local = toLocal(touch.position);
    fireWaveAt({local.x, height() - local.y});
}

void WaveRipples::update(float seconds) {
    if (!_bUpdateEnabled) return;
    _fWavePhase += seconds;
    if (_fWavePhase > kPhaseLoopSeconds) _fWavePhase -= kPhaseLoopSeconds;
    calculateHeighField();
    applyRipplesToSprite(*_pSource, *_pOutput);
    _bCauseRipple = false;
}

void WaveRipples::calculateHeighField() {
    _pFieldStep->set("HeightFieldB", engine::Ref(_pPreviousField->texture()));
    _pFieldStep->set("CauseRippleFlag", static_cast<int>(_bCauseRipple));
    _pFieldStep->set("RippleOrigin", _sRippleOrigin);
    _pFieldStep->set("argScale", reciprocal(_pField->size()));

    engine::Renderer& renderer = engine::director().renderer();
    _pNextField->paint(renderer, std::nullopt, [&] {
        renderer.drawQuad({_pField->texture(), _pFieldStep}, {}, {{}, _pField->size()});
    });
    swapRenderTextures();
}

void WaveRipples::swapRenderTextures() {
    std::swap(_pPreviousField, _pField);
    std::swap(_pField, _pNextField);
}

void WaveRipples::applyRipplesToSprite(engine::Sprite& sprite, RenderTarget& texture) {
    refreshUniforms(sprite);
    setUniform(sprite, "waveSinPower", _fWavePower);
    setUniform(sprite, "waveSin", _fWavePhase * kSwellRadiansPerSecond);
    setUniform(sprite, "waveTextureSize", Point(width(), height()));
    setUniform(sprite, "HeightField", engine::Ref(_pField->texture()));
    setUniform(sprite, "argScale", reciprocal(size()));

    engine::Renderer& renderer = engine::director().renderer();
    const engine::Transform intoCorner{.origin = -sprite.bounds().origin()};
    texture.paint(renderer, engine::kBlack, [&] { sprite.render(renderer, {intoCorner}); });
}
