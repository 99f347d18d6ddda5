#include "services/Services.h"

#include <atomic>

namespace services {
namespace {

std::atomic<Services*> installed = nullptr;

}  // namespace

Services* current() {
    return installed;
}

void install(Services* services) {
    installed = services;
}

}  // namespace services
