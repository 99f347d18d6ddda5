/*
 * Simulates particles that keep only what was drawn for them at birth; their place, turn, size and
 * colour are worked out from their age when they are drawn. A successful load installs the recipe
 * and resets the clock, and each update then ages, emits, removes and advances the clock, in that
 * order. draw makes one quad of each survivor, all with the same material.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Centred on the origin, so that a particle turns and grows about its own position.
constexpr Rect kUnitSquare{-0.5, -0.5, 1, 1};

/// The unit vector at an angle counter-clockwise from the x axis.
Point heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Color mix(Color from, Color to, float share) {
    const auto channel = [=](std::uint8_t Color::*which) {
        return static_cast<int>(std::lround(from.*which + (to.*which - from.*which) * share));
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

bool Particles::load(const ValueMap& properties, const std::string& folder) {
    ParticleRecipe recipe = ParticleRecipe::read(properties);
    if (recipe.capacity == 0) return false;
    Texture* texture = nullptr;
    if (!recipe.texture.empty()) {
        texture = director().pictures().texture(folder + recipe.texture);
        if (!texture) return false;
    }

    _recipe = std::move(recipe);
    _texture = texture;
    _particles.clear();
    _elapsed = _due = 0;
    setUpdating(true);
    return true;
}

bool Particles::isEmitting() const {
    return _recipe.duration == ParticleRecipe::kEndless || _elapsed < _recipe.duration;
}

void Particles::update(float seconds) {
    for (Particle& particle : _particles) particle.age += seconds;
    if (isEmitting()) emit(seconds);
    // Runs after emit, so that a newborn with no life goes before it is drawn and stateOf never
    // divides by a zero life. The negated test also removes a particle whose age or life is not a
    // number.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
    // Advanced only after emitting, because emit needs the time at the start of the step: with a
    // duration of 1 and 0.9 elapsed, a step of 0.3 emits for 0.1.
    _elapsed += seconds;
    if (_removesItself && !isEmitting() && _particles.empty()) removeFromParent();
}

void Particles::emit(float seconds) {
    if (_recipe.duration != ParticleRecipe::kEndless)
        seconds = std::min(seconds, _recipe.duration - _elapsed);
    _due += _recipe.rate * seconds;
    // A rate of 25 over 0.1 seconds makes 2.5 due: two are born and 0.5 waits for the next step.
    for (; _due >= 1 && count() < _recipe.capacity; --_due) _particles.push_back(newParticle());
    // What found no room is not saved up for a burst.
    _due = std::min(_due, 1.0f);
}

Particles::Particle Particles::newParticle() const {
    Particle particle{.life = _recipe.life.draw(),
                      .birthplace = {_recipe.x.draw(), _recipe.y.draw()},
                      .velocity = heading(_recipe.direction.draw()),
                      .spin = _recipe.spin.draw(),
                      .startSize = _recipe.startSize.draw(),
                      .endSize = _recipe.endSize.draw()};
    particle.velocity = particle.velocity * _recipe.speed.draw();
    return particle;
}

DrawState Particles::stateOf(const Particle& particle, const DrawState& state) const {
    const float age = particle.age;
    const float progress = age / particle.life;
    const Point position = particle.birthplace + particle.velocity * age + _recipe.gravity * (age * age / 2);
    // The image of the x axis; turning it by a right angle gives the y axis, so the quad stays
    // square. The minus sign makes a positive spin clockwise.
    const Point side =
        heading(-particle.spin * age) * std::lerp(particle.startSize, particle.endSize, progress);
    return {state.transform * Transform{side, {-side.y, side.x}, position},
            state.tint * mix(_recipe.startColor, _recipe.endColor, progress)};
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    const Material material{.texture = _texture, .blend = _recipe.additive ? Blend::Additive : Blend::Normal};
    for (const Particle& particle : _particles)
        renderer.drawQuad(material, stateOf(particle, state), kUnitSquare);
}

}  // namespace engine
