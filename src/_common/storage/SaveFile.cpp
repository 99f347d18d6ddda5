#include "_common/storage/SaveFile.h"

#include "_common/crypto/Cipher.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Files.h"

namespace {

constexpr const char* kContentMember = "D";

}  // namespace

SaveFile::SaveFile(const std::string& name, Layout layout)
    : _strPath(name.starts_with('/') ? name : PathManager::getInstance()->getConfigPath() + name),
      _layout(layout) {}

bool SaveFile::load(const std::function<void(const JsonValue&)>& read) const {
    JsonDocument document;
    if (loadInto(document).empty()) return false;
    read(contentOf(document));
    return true;
}

std::string SaveFile::loadText() const {
    JsonDocument document;
    return loadInto(document);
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

std::string SaveFile::loadInto(JsonDocument& document) const {
    if (!engine::files::exists(_strPath)) return {};
    const std::optional<std::string> bytes = engine::files::read(_strPath);
    if (bytes && bytes->empty()) return {};

    std::string text = AESDecryptWithDevice(bytes.value_or(""));
    if (parseJson(text, document) && !contentOf(document).IsNull()) return text;
    engine::files::keepAsBad(_strPath);
    return {};
}

const JsonValue& SaveFile::contentOf(const JsonValue& root) const {
    return _layout == Layout::Wrapped ? getJsonMember(root, kContentMember) : root;
}
