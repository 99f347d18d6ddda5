#pragma once

#include <optional>
#include <span>
#include <string>

#include "_common/json/JsonFwd.h"

/// Reads the members of a received JSON object strictly. A member of the wrong type, or a missing one
/// that has no fallback, reads as empty and makes the whole object invalid.
class FrameFields {
public:
    explicit FrameFields(const JsonValue& object);

    std::string text(const char* name, const char* fallback = nullptr);
    int integer(const char* name, std::optional<int> fallback = {});
    /// An integer that is not negative.
    int natural(const char* name, std::optional<int> fallback = {});
    unsigned count(const char* name);
    /// The elements of an array that may be missing.
    std::span<const JsonValue> elements(const char* name);

    /// Whether everything read so far was as asked for.
    bool isValid() const { return _bValid; }

private:
    using TypeTest = bool (JsonValue::*)() const;

    const JsonValue* find(const char* name, TypeTest hasType, bool isRequired);

    const JsonValue& _object;
    bool _bValid;
};
