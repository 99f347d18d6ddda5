#pragma once

#include <functional>
#include <string>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"

/// A file of JSON under the device cipher. Every save file is read and written here.
///
///     SaveFile("scores.dat").load([&](const JsonValue& d) { _nBest = getJsonInt32Value(d, "best", 0); });
///     SaveFile("scores.dat").saveObject([&](JsonWriter& writer) { putJson(writer, "best", _nBest); });
class SaveFile {
public:
    enum class Layout {
        Wrapped,  ///< The content is the member "D" of the top-level object.
        Bare,     ///< The content is the top-level value.
    };

    /// `name` is a file in the configuration folder, or an absolute path.
    explicit SaveFile(const std::string& name, Layout layout = Layout::Wrapped);

    const std::string& path() const { return _strPath; }

    /// Hands the content to `read`. False, without calling it, when the file is missing, empty or
    /// unreadable; an unreadable one is kept as "<name>.bad", where no later save can overwrite it.
    bool load(const std::function<void(const JsonValue&)>& read) const;
    /// The same for owners that parse the whole deciphered text themselves; empty instead of false.
    std::string loadText() const;

    /// Replaces the content with the one value that `emit` writes. False when the file keeps its old
    /// content; it never holds a part of either.
    bool save(const JsonEmitter& emit) const;
    /// The same for an object, of which `emitMembers` writes only the members.
    bool saveObject(const JsonEmitter& emitMembers) const;
    /// The same for the file's whole JSON text.
    bool saveText(const std::string& json) const;

    bool remove() const;

private:
    std::string loadInto(JsonDocument& document) const;
    const JsonValue& contentOf(const JsonValue& root) const;

    std::string _strPath;
    Layout _layout;
};
