#include "_common/media/GLProgramManager.h"

#include "engine/scene/Director.h"

engine::Program* GLProgramManager::createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                                        unsigned number) {
    if (!vertexSource || !fragmentSource) return nullptr;
    const Key key{reinterpret_cast<std::uintptr_t>(vertexSource),
                  reinterpret_cast<std::uintptr_t>(fragmentSource), number};
    if (const auto known = _mapPrograms.find(key); known != _mapPrograms.end()) return known->second;

    engine::Program* program = engine::director().renderer().compile(vertexSource, fragmentSource);
    if (program) _mapPrograms.emplace(key, program);
    return program;
}
