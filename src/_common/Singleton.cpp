#include "_common/Singleton.h"

#include <mutex>
#include <vector>

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<SingletonBase*> instances;  // In the order in which their constructors returned.
};

Registry& registry() {
    static auto& instance = *new Registry;
    return instance;
}

SingletonBase* newestInstance() {
    const std::lock_guard lock(registry().mutex);
    return registry().instances.empty() ? nullptr : registry().instances.back();
}

}  // namespace

SingletonBase::~SingletonBase() {
    const std::lock_guard lock(registry().mutex);
    std::erase(registry().instances, this);
}

void SingletonBase::adopt(SingletonBase* instance) {
    const std::lock_guard lock(registry().mutex);
    registry().instances.push_back(instance);
}

void destroySingletons() {
    while (SingletonBase* instance = newestInstance()) delete instance;
}
