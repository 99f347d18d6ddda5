#pragma once

#include <concepts>
#include <utility>

#include "engine/core/Lifetime.h"

namespace engine {

/// Base of everything that is reference-counted. Made by `make` or `create`, held through `Ref`, and used on
/// the main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return _lifetime.guard(std::move(callback));
    }

protected:
    Object() = default;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    void retain() const { ++_references; }
    void release() const;

    mutable int _references = 0;
    mutable Lifetime _lifetime;
};

/// Shared ownership of an Object. Converts to and from the plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object), _counted(object) {
        if (_counted) _counted->retain();
    }
    Ref(const Ref& other) : _object(other._object), _counted(other._counted) {
        if (_counted) _counted->retain();
    }
    Ref(Ref&& other) noexcept { swap(other); }
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_counted) _counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    void swap(Ref& other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

    T* _object = nullptr;
    // Kept beside the typed pointer so that a header can hold a Ref to a class that it only declares.
    const Object* _counted = nullptr;
};

/// A pointer to an Object that reads as null once the object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) {
        if (object) _token = static_cast<const Object*>(object)->_lifetime.token();
    }

    T* get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _token;
};

/// Keeps an object alive until the end of the frame.
void keepForFrame(Ref<const Object> object);

/// Lets go of everything kept for this frame. The main loop calls it after each frame.
void drainReleasePool();

/// Constructs an object that lives until the end of the frame unless something takes a Ref to it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    keepForFrame(object);
    return object;
}

/// As `make`, in two steps: default-constructs, then calls `init`. Answers null when `init` fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    const Ref<T> object = new T();
    if (!object->init(std::forward<Arguments>(arguments)...)) return nullptr;
    keepForFrame(object.get());
    return object;
}

}  // namespace engine
