#pragma once

#include <cstddef>
#include <cstdint>

// The AES block cipher of FIPS-197.

inline constexpr std::size_t kRijndaelBlockSize = 16;
/// The words of a round-key array that suits every key size.
inline constexpr std::size_t kRijndaelRoundKeyWords = 60;

/// Fill the round keys and answer the number of rounds: 10, 12 or 14 for keys of 128, 192 or 256
/// bits, and 0 for any other size.
int rijndaelSetupEncrypt(std::uint32_t* roundKeys, const std::uint8_t* key, int keyBits);
int rijndaelSetupDecrypt(std::uint32_t* roundKeys, const std::uint8_t* key, int keyBits);

/// Transform one block; `in` and `out` may be the same.
void rijndaelEncrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out);
void rijndaelDecrypt(const std::uint32_t* roundKeys, int rounds, const std::uint8_t* in, std::uint8_t* out);
