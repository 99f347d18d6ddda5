#include "engine/scene/ParticleRecipe.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {

void assign(float& number, const Value& value) {
    number = value.asFloat();
}

void assign(Spread& spread, const Value& value) {
    const ValueList& bounds = value.asList();
    spread = bounds.empty() ? Spread{value.asFloat(), value.asFloat()}
                            : Spread{bounds.front().asFloat(), bounds.back().asFloat()};
}

void assign(Point& point, const Value& value) {
    const ValueList& axes = value.asList();
    if (axes.size() == 2) point = {axes[0].asFloat(), axes[1].asFloat()};
}

void assign(Color& color, const Value& value) {
    const ValueList& channels = value.asList();
    if (channels.size() < 3) return;
    color = {channels[0].asInt(), channels[1].asInt(), channels[2].asInt(),
             channels.size() > 3 ? channels[3].asInt() : kOpaque};
}

}  // namespace

float Spread::draw() const {
    return std::lerp(low, high, Random::unit());
}

ParticleRecipe ParticleRecipe::read(const ValueMap& properties) {
    const auto take = [&properties](std::string_view key, auto& member) {
        if (const Value& value = lookUp(properties, key); !value.isNull()) assign(member, value);
    };

    ParticleRecipe recipe;
    recipe.capacity = std::clamp(lookUp(properties, "capacity").asInt(), 0, kMaxCapacity);
    recipe.texture = lookUp(properties, "texture").asString();
    recipe.additive = lookUp(properties, "additive").asBool();
    take("duration", recipe.duration);
    take("life", recipe.life);
    take("x", recipe.x);
    take("y", recipe.y);
    take("direction", recipe.direction);
    take("speed", recipe.speed);
    take("gravity", recipe.gravity);
    take("spin", recipe.spin);
    take("startSize", recipe.startSize);
    take("startColor", recipe.startColor);

    const float meanLife = (recipe.life.low + recipe.life.high) / 2;
    recipe.rate = meanLife > 0 ? recipe.capacity / meanLife : 0;
    recipe.endSize = recipe.startSize;
    recipe.endColor = recipe.startColor;
    take("rate", recipe.rate);
    take("endSize", recipe.endSize);
    take("endColor", recipe.endColor);
    return recipe;
}

}  // namespace engine
