#include "engine/render/GpuHandle.h"

namespace engine {
namespace {

unsigned currentContext = 1;

}  // namespace

GpuHandle::GpuHandle(unsigned name, Deleter deleter) : _name(name), _context(currentContext), _deleter(deleter) {}

GpuHandle::~GpuHandle() {
    if (name()) _deleter(_name);
}

unsigned GpuHandle::name() const {
    return _context == currentContext ? _name : 0;
}

void GpuHandle::forgetContext() {
    ++currentContext;
}

}  // namespace engine
