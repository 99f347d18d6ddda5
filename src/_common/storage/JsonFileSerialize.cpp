#include "_common/storage/JsonFileSerialize.h"

#include "_common/storage/SaveFile.h"

JsonDocument& JsonFileSerialize::load(const std::string& path) {
    // A new document, because a reused one never gives back the memory of what it held.
    JsonDocument loaded;
    parseJson(SaveFile(path, SaveFile::Layout::Bare).loadText(), loaded);
    return _document.Swap(loaded);
}

bool JsonFileSerialize::save(const std::string& path, int kind) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeMembers(kind, writer);
    writer.EndObject();
    return SaveFile(path, SaveFile::Layout::Bare).saveText(buffer.GetString());
}
