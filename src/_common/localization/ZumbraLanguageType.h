#pragma once

enum class ZumbraLanguageType {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
    THAI,
    /// Whatever the device speaks.
    AUTO = 9999,
};

inline constexpr int kLanguageCount = static_cast<int>(ZumbraLanguageType::THAI) + 1;
