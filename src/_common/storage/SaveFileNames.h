#pragma once

#include <array>

/// The save files that the game writes, by name in the configuration folder. Whatever else is there, such
/// as a file kept as ".bad" or a writer's draft, is no save file of the profile.
namespace saveFileNames {

inline constexpr const char* kProfile = "privateinfo.dat";
inline constexpr const char* kPublicProfile = "publicinfo.dat";
inline constexpr const char* kOnlineRecords = "record_online.dat";
inline constexpr const char* kComputerRecords = "record_ai.dat";
inline constexpr const char* kReportedPositions = "board_err.dat";
inline constexpr const char* kApplicationSettings = "appinfo.dat";
inline constexpr const char* kMailbox = "mailinfo.dat";
inline constexpr const char* kAvatars = "avata.info";

inline constexpr std::array kAll = {
    kProfile,           kPublicProfile,       kOnlineRecords, kComputerRecords,
    kReportedPositions, kApplicationSettings, kMailbox,       kAvatars};

}  // namespace saveFileNames
