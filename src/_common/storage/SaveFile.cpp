/*
 * Reads and writes JSON files under the device cipher. A load goes through open(), which reads,
 * deciphers and parses the file and moves one that it cannot use aside; load() then hands the
 * content to the owner's reader and compares it with what the owner would write. A save ends in
 * saveText(), which replaces the file only with text that parses. The layout is applied in two
 * places that must agree: save() when writing and contentOf() when reading.
 */
#include "_common/storage/SaveFile.h"

#include "_common/crypto/Cipher.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Files.h"

namespace {

constexpr const char* kContentMember = "D";

/// Whether what a file holds has the kinds of what its owner writes: objects where it writes objects,
/// with the same kinds in the members that both have; arrays whose elements are all like the first that
/// it writes; texts, flags and numbers, where a whole number takes no fraction. Only as deep as `written`.
bool hasShapeOf(const JsonValue& held, const JsonValue& written) {
    if (written.IsObject()) {
        if (!held.IsObject()) return false;
        for (const auto& member : written.GetObject()) {
            const auto found = held.FindMember(member.name);
            // A member that the file lacks is no mismatch, and one that only the file has is not
            // looked at: {"a":1} fits a written {"a":2,"b":3}, while {"a":"x"} does not.
            if (found != held.MemberEnd() && !hasShapeOf(found->value, member.value)) return false;
        }
        return true;
    }
    if (written.IsArray()) {
        if (!held.IsArray()) return false;
        // An empty written array offers no sample element, so whatever the held array contains is
        // accepted.
        if (written.Empty()) return true;
        for (const JsonValue& element : held.GetArray()) {
            if (!hasShapeOf(element, written[0])) return false;
        }
        return true;
    }
    if (written.IsString()) return held.IsString();
    if (written.IsBool()) return held.IsBool();
    // A held 3 fits where the owner writes 2.5, but a held 2.5 does not fit where it writes 3.
    if (written.IsNumber()) return held.IsNumber() && (written.IsDouble() || !held.IsDouble());
    return true;
}

}  // namespace

SaveFile::SaveFile(const std::string& name, Layout layout, std::size_t sizeLimit)
    : _strPath(name.starts_with('/') ? name : PathManager::getInstance()->getConfigPath() + name),
      _layout(layout),
      _nSizeLimit(sizeLimit) {}

SaveFile::Loaded SaveFile::load(const Reader& read, const JsonEmitter& write) const {
    JsonDocument document;
    const Opened opened = open(document);
    if (opened.loaded != Loaded::Content) return opened.loaded;

    const JsonValue& content = contentOf(document);
    read(content);
    JsonDocument written;
    // `write` must run after `read`, since it shows the state that the owner took from this
    // content. `content` refers into `document`, which has to stay unchanged until the comparison
    // is done.
    if (parseJson(writeJson(write), written) && !hasShapeOf(content, written)) {
        // The copy is made from the enciphered bytes as they were read, and the file itself stays
        // in place.
        engine::files::write(_strPath + ".bad", opened.bytes);
    }
    return Loaded::Content;
}

SaveFile::Loaded SaveFile::loadObject(const Reader& read, const JsonEmitter& writeMembers) const {
    return load(read, [&](JsonWriter& writer) {
        const JsonObjectScope object(writer);
        writeMembers(writer);
    });
}

std::string SaveFile::loadText() const {
    JsonDocument document;
    return open(document).text;
}

bool SaveFile::isReadableWith(std::string_view installId) const {
    const engine::files::OwnFile file = engine::files::readOwn(_strPath, _nSizeLimit);
    JsonDocument document;
    // The content member is not looked for, so a Wrapped file whose JSON lacks it still counts as
    // readable.
    return file.found == engine::files::Found::Bytes &&
           parseJson(AESDecryptWithInstall(file.bytes, installId), document);
}

bool SaveFile::save(const JsonEmitter& emit) const {
    if (_layout == Layout::Bare) return saveText(writeJson(emit));
    return saveText(writeJsonObject([&](JsonWriter& writer) {
        writer.Key(kContentMember);
        emit(writer);
    }));
}

bool SaveFile::saveObject(const JsonEmitter& emitMembers) const {
    return save([&](JsonWriter& writer) {
        const JsonObjectScope object(writer);
        emitMembers(writer);
    });
}

bool SaveFile::saveText(const std::string& json) const {
    // The writer leaves a gap for a number that is not finite; such a text must not replace a good file.
    JsonDocument readBack;
    return parseJson(json, readBack) && engine::files::write(_strPath, AESEncryptWithDevice(json) + '\n');
}

bool SaveFile::remove() const {
    return engine::files::remove(_strPath);
}

SaveFile::Opened SaveFile::open(JsonDocument& document) const {
    engine::files::OwnFile file = engine::files::readOwn(_strPath, _nSizeLimit);
    // There is nothing to keep aside here. Every other failure to read goes on with an empty text
    // and reaches keepAsBad() below.
    if (file.found == engine::files::Found::Nothing ||
        (file.found == engine::files::Found::Bytes && file.bytes.empty())) {
        return {};
    }
    Opened opened{Loaded::Nothing, std::move(file.bytes)};
    if (file.found == engine::files::Found::Bytes) opened.text = AESDecryptWithDevice(opened.bytes);
    if (!opened.text.empty()) {
        if (parseJson(opened.text, document) && !contentOf(document).IsNull()) {
            opened.loaded = Loaded::Content;
            return opened;
        }
        opened.loaded = Loaded::Unreadable;
        // loadText() returns this text without looking at `loaded`, so a text that was refused
        // must not remain in it.
        opened.text.clear();
    }
    engine::files::keepAsBad(_strPath);
    return opened;
}

const JsonValue& SaveFile::contentOf(const JsonValue& root) const {
    return _layout == Layout::Wrapped ? getJsonMember(root, kContentMember) : root;
}
