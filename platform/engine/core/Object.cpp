#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Object>>& releasePool() {
    // Never destroyed: at exit the graphics context that these objects may need is already gone.
    static auto& pool = *new std::vector<Ref<const Object>>;
    return pool;
}

}  // namespace

void Object::release() const {
    if (--_references > 0) return;
    // Before the destructors run, so that no late callback meets a half-destroyed object.
    _lifetime.revoke();
    // A temporary Ref taken by a destructor must not start a second deletion.
    _references = 1;
    delete this;
}

void keepForFrame(Ref<const Object> object) {
    releasePool().push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may put more objects into the pool.
    while (!releasePool().empty()) std::exchange(releasePool(), {});
}

}  // namespace engine
