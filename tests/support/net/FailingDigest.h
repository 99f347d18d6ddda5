#pragma once

#include "_common/network/CacheFileName.h"

/// While one lives, every digest of a cache name fails, after writing a length as a failed call may: it
/// promises nothing of its outputs.
class FailingDigest {
public:
    FailingDigest() : _real(replaceCacheDigest(&fail)) {}
    ~FailingDigest() { replaceCacheDigest(_real); }
    FailingDigest(const FailingDigest&) = delete;
    FailingDigest& operator=(const FailingDigest&) = delete;

private:
    static int fail(const void*, std::size_t, unsigned char*, unsigned int* length, const EVP_MD*, ENGINE*) {
        *length = 32;
        return 0;
    }

    CacheDigest _real;
};
