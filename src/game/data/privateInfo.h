#pragma once

#include <string>

/// Holds "privateinfo.dat", the game manager's saved fields. Constructing it reads them.
class privateInfo {
public:
    privateInfo() { load(); }

    /// Clears, then takes the fields from the file as resetData() takes them from its text.
    static void load();
    static void save();
    /// Sets what is never saved: the player's country, which follows the device.
    static void clear();
    /// Takes the fields from the file's deciphered text; false when it is no JSON.
    static bool resetData(const std::string& text, bool saveAfter);
};

/// Holds "publicinfo.dat", in which this game keeps nothing.
class publicInfo {
public:
    publicInfo() { load(); }

    static void load();
    static void save();
    static void clear() {}
    /// False when the text is no JSON.
    static bool resetData(const std::string& text, bool saveAfter);
};
