#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"

/// A file of JSON under the device cipher. Every save file is read and written here.
///
///     const auto write = [&](JsonWriter& writer) { putJson(writer, "best", _nBest); };
///     SaveFile("scores.dat").loadObject([&](const JsonValue& d) { _nBest = getJsonInt32Value(d, "best"); },
///     write); SaveFile("scores.dat").saveObject(write);
class SaveFile {
public:
    enum class Layout {
        Wrapped,  ///< The content is the member "D" of the top-level object.
        Bare,     ///< The content is the top-level value.
    };

    /// How a load went.
    enum class Loaded {
        Content,     ///< The reader had the content.
        Nothing,     ///< No file, an empty one, or one of which no text could be read or deciphered.
        Unreadable,  ///< The text is no JSON, or holds no content.
    };

    /// Larger save files are damaged.
    static constexpr std::size_t kSizeLimit = std::size_t{1} << 20;

    using Reader = std::function<void(const JsonValue&)>;

    /// `name` is a file in the configuration folder, or an absolute path.
    explicit SaveFile(const std::string& name, Layout layout = Layout::Wrapped,
                      std::size_t sizeLimit = kSizeLimit);

    const std::string& path() const { return _strPath; }

    /// Hands the content to `read`, which takes what it can use. A file that is damaged, too large, no
    /// JSON or without content is moved to "<name>.bad", where no later save can overwrite it. A content
    /// that reads, but where a member or element is of another kind than in what `write` (the owner's
    /// save) writes now, lost that member to a default: the file is then copied to "<name>.bad".
    Loaded load(const Reader& read, const JsonEmitter& write) const;
    /// The same for an owner that saves with saveObject().
    Loaded loadObject(const Reader& read, const JsonEmitter& writeMembers) const;
    /// The whole deciphered text, for owners that parse it themselves; empty when load() would not read.
    std::string loadText() const;
    /// Whether the file holds JSON under the cipher of the installation of that id. Keeps nothing aside.
    bool isReadableWith(std::string_view installId) const;

    /// Replaces the content with the one value that `emit` writes. False when the file keeps its old
    /// content; it never holds a part of either.
    bool save(const JsonEmitter& emit) const;
    /// The same for an object, of which `emitMembers` writes only the members.
    bool saveObject(const JsonEmitter& emitMembers) const;
    /// The same for the file's whole JSON text.
    bool saveText(const std::string& json) const;

    bool remove() const;

private:
    struct Opened {
        Loaded loaded = Loaded::Nothing;
        std::string bytes;
        std::string text;
    };

    Opened open(JsonDocument& document) const;
    const JsonValue& contentOf(const JsonValue& root) const;

    std::string _strPath;
    Layout _layout;
    std::size_t _nSizeLimit;
};
