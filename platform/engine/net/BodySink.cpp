/*
 * Sends each chunk to a string or to a draft file, counting down the room left; the first error
 * sticks and blocks the commit.
 */
#include "engine/net/BodySink.h"

#include <unistd.h>

#include <atomic>

namespace engine {
namespace {

/// Told apart from the draft of any other transfer, even one to the same file.
std::string draftTag() {
    static std::atomic<unsigned> serial;
    return "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

}  // namespace

BodySink::BodySink(std::string& memory, std::string file, std::size_t maxSize)
    : _memory(memory), _file(std::move(file)), _room(maxSize) {
    if (_file.empty()) return;
    _draft.emplace(_file, draftTag());
    // The empty append brings a failing draft to light in error() before any of the body arrives.
    checkFile(_draft->append({}));
}

bool BodySink::append(std::string_view bytes) {
    // Comparing with what is left, not with a sum, keeps the subtraction below from wrapping.
    if (bytes.size() > _room) {
        _error = "The response is too large";
        return false;
    }
    _room -= bytes.size();
    if (_file.empty()) {
        _memory.append(bytes);
        return true;
    }
    return checkFile(_draft->append(bytes));
}

bool BodySink::commit() {
    if (_file.empty()) return true;
    // After any earlier error the draft is not committed.
    return checkFile(_error.empty() && _draft->commit());
}

bool BodySink::checkFile(bool ok) {
    if (!ok && _error.empty()) _error = "Cannot write " + _file;
    return _error.empty();
}

}  // namespace engine
