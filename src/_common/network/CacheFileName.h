#pragma once

#include <string>

/// The file name under which a key, usually an address, is cached: the 64 hexadecimal digits of the
/// SHA-256 of the whole key, so that every key has a file of its own, and the same one in every run.
std::string getCacheFileName(const std::string& key);

/// A file name that a caller chose, made flat: "/" and ":" become "_".
/// Whatever the name, the result names a plain file directly inside the cache folder.
std::string getFlatCacheFileName(const std::string& name);
