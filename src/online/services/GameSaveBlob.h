#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/services/GameCenterTypes.h"

/// The files of a cloud save in one run of bytes, numbers low byte first and without padding:
///
///     u32 value, u64 value, u32 file count, 16 zero bytes
///     for each file: u32 data size, u16 name length, 16 zero bytes, the name, the data
struct GameSaveBlob {
    struct File {
        std::string name;
        std::string data;
    };

    GameSaveInfo info;
    std::vector<File> files;

    std::string pack() const;
    /// Nothing when the bytes end too early or a name is not a plain file name.
    static std::optional<GameSaveBlob> unpack(std::string_view bytes);
};

/// Whether a name, put after a folder's path, stays directly inside that folder.
bool isPlainFileName(std::string_view name);
