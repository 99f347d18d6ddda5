#pragma once

#include <utility>

namespace engine {

/// Owns one object of the graphics context. A handle that outlives its context is simply dropped.
class GpuHandle {
public:
    using Deleter = void (*)(unsigned name);

    GpuHandle() = default;
    GpuHandle(unsigned name, Deleter deleter);
    GpuHandle(GpuHandle&& other) noexcept { swap(other); }
    GpuHandle& operator=(GpuHandle other) noexcept {
        swap(other);
        return *this;
    }
    ~GpuHandle();

    /// The object's name, or 0 when there is none in the present context.
    unsigned name() const;

    /// Tells every handle that the context which made it is gone.
    static void forgetContext();

private:
    void swap(GpuHandle& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_context, other._context);
        std::swap(_deleter, other._deleter);
    }

    unsigned _name = 0;
    unsigned _context = 0;
    Deleter _deleter = nullptr;
};

/// Makes a texture that does not repeat, and binds it to the active unit.
GpuHandle bindNewTexture();

}  // namespace engine
