#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// The top dictionary of an XML property list; nothing when the text is not one.
std::optional<ValueMap> parsePropertyList(std::string_view xml);

/// The same for the file of that resource name or path; empty when it is missing or damaged.
ValueMap readPropertyList(std::string_view fileName);

}  // namespace engine
