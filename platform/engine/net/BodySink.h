#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"

namespace engine {

/// Collects a response body of bounded size, in a string or in a file that appears only when committed.
class BodySink {
public:
    /// An empty `file` collects into `memory`.
    BodySink(std::string& memory, std::string file, std::size_t maxSize);

    bool append(std::string_view bytes);
    /// Puts the finished file in place.
    bool commit();

    /// Empty while all is well.
    const std::string& error() const { return _error; }

private:
    bool checkFile(bool ok);

    std::string& _memory;
    std::string _file;
    std::optional<files::Draft> _draft;
    std::size_t _room;
    std::string _error;
};

}  // namespace engine
