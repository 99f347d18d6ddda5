#include "java/LocalReferences.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace java {
namespace {

template <class Map>
const auto& objectOf(const Map& objects, jobject reference) {
    const auto found = objects.find(reference);
    if (found == objects.end()) fatalMisuse("use of a deleted reference, or of one of another type");
    return *found->second;
}

template <class Object>
Object* keep(std::unordered_map<jobject, std::unique_ptr<Object>>& objects, Object object) {
    auto owned = std::make_unique<Object>(std::move(object));
    Object* const reference = owned.get();
    objects.emplace(reference, std::move(owned));
    return reference;
}

}  // namespace

void fatalMisuse(const std::string& what) {
    engine::log(engine::LogLevel::Error, "jni", what);
    std::abort();
}

jclass LocalReferences::addClass(std::string name) {
    const std::scoped_lock lock(_mutex);
    return keep(_classes, Class{{}, std::move(name)});
}

jstring LocalReferences::addString(std::u16string text) {
    const std::scoped_lock lock(_mutex);
    return keep(_strings, String{{}, std::move(text)});
}

void LocalReferences::remove(jobject reference) {
    const std::scoped_lock lock(_mutex);
    if (reference && !_classes.erase(reference) && !_strings.erase(reference)) {
        fatalMisuse("deletion of a deleted reference");
    }
}

std::string LocalReferences::className(jclass reference) const {
    const std::scoped_lock lock(_mutex);
    return objectOf(_classes, reference).name;
}

std::u16string LocalReferences::text(jobject reference) const {
    const std::scoped_lock lock(_mutex);
    return objectOf(_strings, reference).text;
}

std::size_t LocalReferences::size() const {
    const std::scoped_lock lock(_mutex);
    return _classes.size() + _strings.size();
}

}  // namespace java
