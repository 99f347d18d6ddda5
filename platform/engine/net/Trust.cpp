/*
 * Keeps one process-wide path under a mutex and hands out copies, which a later change leaves
 * untouched.
 */
#include "engine/net/Trust.h"

#include <mutex>

namespace engine {
namespace {

std::mutex caFileMutex;
std::string caFile;

}  // namespace

void setTrustedCaFile(std::string path) {
    const std::lock_guard lock(caFileMutex);
    caFile = std::move(path);
}

std::string trustedCaFile() {
    const std::lock_guard lock(caFileMutex);
    return caFile;
}

}  // namespace engine
