#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The cipher of the save files and stored settings: AES-256 block by block over text padded with
// spaces, written in hexadecimal. It keeps casual eyes and editors out and is no protection beyond
// that. A wrong key or damaged input gives an unreadable or empty text, never an error.

using ByteSpan = std::span<const std::uint8_t>;

/// The lower-case hexadecimal cipher text. The key is the passphrase's first 32 bytes.
std::string AESEncryptWithPassphrase(std::string_view text, std::string_view passphrase);
std::string AESEncrypt(std::string_view text, std::string_view passphrase);
/// The raw cipher bytes, in a buffer that the thread's next call overwrites.
const std::uint8_t* AESEncrypt(const std::uint8_t* bytes, std::size_t length, std::string_view passphrase,
                               std::size_t& outLength);

/// The text of a hexadecimal cipher text, without trailing white space.
std::string AESDecrypt(std::string_view hex, std::string_view passphrase);
std::string AESDecrypt(ByteSpan hex, std::string_view passphrase);
std::string AESDecrypt(const std::uint8_t* hex, std::size_t length, std::string_view passphrase);
/// The text of raw cipher bytes, padding included.
std::string AESDecryptWithPassphrase(ByteSpan cipherBytes, std::string_view passphrase);

/// The same under this installation's passphrase.
std::string AESEncryptWithDevice(std::string_view text);
std::string AESDecryptWithDevice(std::string_view hex);
std::string AESDecryptWithDevice(ByteSpan hex);
/// The same under the passphrase of the installation of that id, which need not be this one's.
std::string AESDecryptWithInstall(std::string_view hex, std::string_view installId);
std::string AESDecryptWithInstall(ByteSpan hex, std::string_view installId);

/// The cipher text under the application key, in Base64, and back.
std::string AES_Base64_Enc(std::string_view text);
std::string AES_Base64_Dec(std::string_view base64);
