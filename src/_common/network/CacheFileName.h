#pragma once

#include <string>

/// The flat file name under which a key, usually an address, is cached: "/" and ":" become "_".
/// Whatever the key, the result names a plain file directly inside the cache folder.
std::string getCacheFileName(const std::string& key);
