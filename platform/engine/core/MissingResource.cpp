/*
 * Passes reports of missing resources to one replaceable handler, without a lock, and drops them
 * while none is set.
 */
#include "engine/core/MissingResource.h"

namespace engine {
namespace {

MissingResourceHandler currentHandler;

}  // namespace

void reportMissingResource(std::string_view kind, std::string_view name) {
    if (currentHandler) currentHandler(kind, name);
}

void setMissingResourceHandler(MissingResourceHandler handler) {
    currentHandler = std::move(handler);
}

}  // namespace engine
