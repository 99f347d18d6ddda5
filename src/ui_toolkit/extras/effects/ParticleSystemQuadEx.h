#pragma once

#include <map>
#include <string>

#include "engine/scene/Particles.h"

/// Particles whose property list is read only once. A system that ends removes itself.
class ParticleSystemQuadEx : public engine::Particles {
public:
    /// Null when the file or its texture is missing, or when it describes no particles.
    static ParticleSystemQuadEx* create(const std::string& file);
    bool initWithFile(const std::string& file);

    /// The full path of the property list.
    const std::string& getPropertyFile() const { return _strPropertyFile; }

private:
    static inline std::map<std::string, engine::ValueMap> _mapFile2Dic;

    std::string _strPropertyFile;
};
