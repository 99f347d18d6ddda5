#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace services {

/// The plain members of the JSON object in a file: none when there is no file, nothing when it is damaged.
std::optional<engine::ValueMap> readJsonFile(const std::string& path);

/// Writes the values as texts, making the file's folder if need be.
bool writeJsonFile(const std::string& path, const engine::ValueMap& values);

/// Makes the folder that a file is to lie in. A failure shows when the file is written.
void makeFolderFor(const std::string& path);

}  // namespace services
