#include "ui_toolkit/extras/effects/ParticleSystemQuadEx.h"

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

ParticleSystemQuadEx* ParticleSystemQuadEx::create(const std::string& file) {
    auto* system = engine::make<ParticleSystemQuadEx>();
    return system->initWithFile(file) ? system : nullptr;
}

bool ParticleSystemQuadEx::initWithFile(const std::string& file) {
    _strPropertyFile = engine::files::resolve(file);
    const auto [entry, isNew] = _mapFile2Dic.try_emplace(_strPropertyFile);
    if (isNew) entry->second = engine::readPropertyList(_strPropertyFile);

    const std::size_t slash = file.rfind('/');
    const bool loaded = load(entry->second, slash == std::string::npos ? "" : file.substr(0, slash + 1));
    setRemovesItself(recipe().duration != engine::ParticleRecipe::kEndless);
    return loaded;
}
