#include "engine/net/BodySink.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

/// A name beside `file` that no other transfer uses, even one to the same file.
std::string partialNameFor(const std::string& file) {
    static std::atomic<unsigned> serial;
    return file + ".part-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

}  // namespace

BodySink::BodySink(std::string& memory, std::string file, std::size_t maxSize)
    : _memory(memory), _file(std::move(file)), _room(maxSize) {
    if (_file.empty()) return;
    _partialFile = partialNameFor(_file);
    _stream.open(_partialFile, std::ios::binary);
    checkFile();
}

BodySink::~BodySink() {
    if (!_partialFile.empty()) std::remove(_partialFile.c_str());
}

bool BodySink::append(std::string_view bytes) {
    if (bytes.size() > _room) {
        _error = "The response is too large";
        return false;
    }
    _room -= bytes.size();
    if (_file.empty()) {
        _memory.append(bytes);
        return true;
    }
    _stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return checkFile();
}

bool BodySink::commit() {
    if (_file.empty()) return true;
    _stream.close();
    if (_stream && std::rename(_partialFile.c_str(), _file.c_str()) != 0) _stream.setstate(std::ios::failbit);
    return checkFile();
}

bool BodySink::checkFile() {
    if (!_stream) _error = "Cannot write " + _file;
    return _error.empty();
}

}  // namespace engine
