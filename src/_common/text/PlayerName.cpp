/*
 * Cuts names by UTF-32 characters, not bytes, so a multi-byte sequence is not split; names of up
 * to 64 bytes skip the conversion.
 */
#include "_common/text/PlayerName.h"

#include "engine/core/Utf.h"

std::string cutName(std::string_view name) {
    // Every character takes a byte at least.
    if (name.size() <= kMostNameCharacters) return std::string(name);
    const std::u32string characters = engine::toUtf32(name);
    if (characters.size() <= kMostNameCharacters) return std::string(name);
    return engine::toUtf8(std::u32string_view(characters).substr(0, kMostNameCharacters));
}
