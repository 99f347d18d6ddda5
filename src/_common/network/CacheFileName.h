#pragma once

#include <openssl/evp.h>

#include <string>

/// The file name under which a key, usually an address, is cached: the 64 hexadecimal digits of the
/// SHA-256 of the whole key, so that every key has a file of its own, and the same one in every run.
/// Empty when the digest cannot be made: then the key has no file.
std::string getCacheFileName(const std::string& key);

/// What makes the digests of the names: OpenSSL's one-shot digest, unless a test has put one that fails in
/// its place. Returns the one that it replaces.
using CacheDigest = decltype(&EVP_Digest);
CacheDigest replaceCacheDigest(CacheDigest digest);

/// A file name that a caller chose, made flat: "/" and ":" become "_".
/// Whatever the name, the result names a plain file directly inside the cache folder.
std::string getFlatCacheFileName(const std::string& name);
