#pragma once

#include <string>

#include "_common/json/JsonRead.h"

/// Base of a class that keeps itself in an enciphered file of indented JSON.
class JsonFileSerialize {
public:
    virtual ~JsonFileSerialize() = default;

    /// The file's document, valid until the next load; null when the file is missing or unreadable.
    virtual JsonDocument& load(const std::string& path);
    /// Writes an object with the members of writeMembers(). False when nothing was written.
    virtual bool save(const std::string& path, int kind);

protected:
    virtual void writeMembers(int kind, JsonWriter& writer) = 0;

private:
    JsonDocument _document;
};
