/*
 * Reads typed members of a JSON object and remembers a failure in _bValid. A caller can thus read
 * a whole frame and test isValid once, before it uses the values.
 */
#include "online/room/protocol/FrameFields.h"

#include "_common/json/JsonRead.h"

FrameFields::FrameFields(const JsonValue& object) : _object(object), _bValid(object.IsObject()) {}

std::string FrameFields::text(const char* name, const char* fallback) {
    if (const JsonValue* value = find(name, &JsonValue::IsString, !fallback)) {
        return {value->GetString(), value->GetStringLength()};
    }
    return fallback ? fallback : "";
}

int FrameFields::integer(const char* name, std::optional<int> fallback) {
    const JsonValue* value = find(name, &JsonValue::IsInt, !fallback);
    return value ? value->GetInt() : fallback.value_or(0);
}

int FrameFields::natural(const char* name, std::optional<int> fallback) {
    const int value = integer(name, fallback);
    // The fallback is tested too, and a negative value is still returned, so the caller must look
    // at isValid.
    if (value < 0) _bValid = false;
    return value;
}

unsigned FrameFields::count(const char* name) {
    const JsonValue* value = find(name, &JsonValue::IsUint, true);
    return value ? value->GetUint() : 0;
}

std::span<const JsonValue> FrameFields::elements(const char* name) {
    const JsonValue* value = find(name, &JsonValue::IsArray, false);
    return value ? getJsonElements(*value) : std::span<const JsonValue>();
}

const JsonValue* FrameFields::find(const char* name, TypeTest hasType, bool isRequired) {
    // Without this, a good member read after a bad one would set _bValid back to true.
    if (!_bValid) return nullptr;
    const auto member = _object.FindMember(name);
    const bool isPresent = member != _object.MemberEnd();
    // A missing optional member gives null yet stays valid, which lets text and integer use their
    // fallback.
    _bValid = isPresent ? (member->value.*hasType)() : !isRequired;
    return isPresent && _bValid ? &member->value : nullptr;
}
