#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "_common/Singleton.h"
#include "engine/render/Program.h"

/// Compiles a shader program once for each pair of static source texts. Main thread only.
class GLProgramManager : public Singleton<GLProgramManager> {
public:
    /// Sources are told apart by their addresses, not their content; `number` separates programs of the
    /// same sources. Null for a null or faulty source.
    engine::Program* createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                          unsigned number);
    void releaseAll() { _mapPrograms.clear(); }

private:
    using Key = std::tuple<std::uintptr_t, std::uintptr_t, unsigned>;

    std::map<Key, engine::Ref<engine::Program>> _mapPrograms;
};
