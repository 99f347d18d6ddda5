#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// Emits small pictures that fly in the node's own space, all in one draw call.
class Particles : public Node {
public:
    /// Starts afresh from a property list (see `ParticleRecipe`), whose texture lies in `folder`, which is
    /// empty or ends with "/". False, changing nothing, when it has no capacity or its texture is missing.
    bool load(const ValueMap& properties, const std::string& folder);

    const ParticleRecipe& recipe() const { return _recipe; }
    int count() const { return static_cast<int>(_particles.size()); }
    bool isEmitting() const;
    /// Whether the node leaves its parent once it has stopped emitting and the last particle has died.
    void setRemovesItself(bool on) { _removesItself = on; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        float age = 0;
        float life = 0;
        Point birthplace;
        Point velocity;
        float spin = 0;
        float startSize = 0;
        float endSize = 0;
    };

    void emit(float seconds);
    Particle newParticle() const;
    DrawState stateOf(const Particle& particle, const DrawState& state) const;

    ParticleRecipe _recipe;
    Ref<Texture> _texture;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    /// The fraction of a particle that is due but not yet born.
    float _due = 0;
    bool _removesItself = false;
};

}  // namespace engine
