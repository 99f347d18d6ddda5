#include "_common/crypto/Cipher.h"

#include <algorithm>
#include <array>
#include <vector>

#include "_common/crypto/Base64.h"
#include "_common/crypto/Rijndael.h"
#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kKeyBits = 256;

/// Runs `apply` over each block of the input, the last one filled up with `padding`.
Bytes transformBlocks(ByteSpan input, std::uint8_t padding, std::string_view passphrase,
                      decltype(rijndaelSetupEncrypt) setUp, decltype(rijndaelEncrypt) apply) {
    std::array<std::uint8_t, kKeyBits / 8> key{};
    std::ranges::copy(passphrase.substr(0, std::min(passphrase.find('\0'), key.size())), key.begin());
    std::array<std::uint32_t, kRijndaelRoundKeyWords> roundKeys;
    const int rounds = setUp(roundKeys.data(), key.data(), kKeyBits);

    const std::size_t blocks = (input.size() + kRijndaelBlockSize - 1) / kRijndaelBlockSize;
    Bytes bytes(blocks * kRijndaelBlockSize, padding);
    std::ranges::copy(input, bytes.begin());
    for (std::size_t at = 0; at < bytes.size(); at += kRijndaelBlockSize) {
        apply(roundKeys.data(), rounds, &bytes[at], &bytes[at]);
    }
    return bytes;
}

Bytes encipher(ByteSpan plain, std::string_view passphrase) {
    return transformBlocks(plain, ' ', passphrase, rijndaelSetupEncrypt, rijndaelEncrypt);
}

ByteSpan bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

int digitOrZero(std::uint8_t digit) {
    constexpr std::string_view kDigits = "0123456789abcdefABCDEF";
    const auto c = static_cast<char>(digit);
    return kDigits.find(c) == std::string_view::npos ? 0 : from_hex(c);
}

Bytes decodeHex(ByteSpan hex) {
    Bytes bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(digitOrZero(hex[2 * i]) << 4 | digitOrZero(hex[2 * i + 1]));
    }
    return bytes;
}

}  // namespace

std::string AESEncryptWithPassphrase(std::string_view text, std::string_view passphrase) {
    std::string hex;
    for (const std::uint8_t byte : encipher(bytesOf(text), passphrase)) {
        hex += to_hex(static_cast<char>(byte >> 4));
        hex += to_hex(static_cast<char>(byte));
    }
    return hex;
}

std::string AESEncrypt(std::string_view text, std::string_view passphrase) {
    return AESEncryptWithPassphrase(text, passphrase);
}

const std::uint8_t* AESEncrypt(const std::uint8_t* bytes, std::size_t length, std::string_view passphrase,
                               std::size_t& outLength) {
    constexpr std::size_t kSmallestBuffer = 1024;
    thread_local Bytes buffer;
    buffer = encipher({bytes, length}, passphrase);
    outLength = buffer.size();
    buffer.resize(std::max(outLength, kSmallestBuffer));
    return buffer.data();
}

std::string AESDecrypt(std::string_view hex, std::string_view passphrase) {
    return AESDecrypt(bytesOf(hex), passphrase);
}

std::string AESDecrypt(ByteSpan hex, std::string_view passphrase) {
    return StrUtil::TrimRight(AESDecryptWithPassphrase(decodeHex(hex), passphrase));
}

std::string AESDecrypt(const std::uint8_t* hex, std::size_t length, std::string_view passphrase) {
    return AESDecrypt(ByteSpan(hex, length), passphrase);
}

std::string AESDecryptWithPassphrase(ByteSpan cipherBytes, std::string_view passphrase) {
    const Bytes plain = transformBlocks(cipherBytes, 0, passphrase, rijndaelSetupDecrypt, rijndaelDecrypt);
    std::string text;
    for (auto block = plain.begin(); block != plain.end(); block += kRijndaelBlockSize) {
        text.append(block, std::find(block, block + kRijndaelBlockSize, 0));
    }
    return text;
}

std::string AESEncryptWithDevice(std::string_view text) {
    return AESEncryptWithPassphrase(text, PlatformManager::getInstance()->getInstalledEncID());
}

std::string AESDecryptWithDevice(std::string_view hex) {
    return AESDecryptWithDevice(bytesOf(hex));
}

std::string AESDecryptWithDevice(ByteSpan hex) {
    return AESDecryptWithInstall(hex, PlatformManager::getInstance()->getInstalledUID());
}

std::string AESDecryptWithInstall(std::string_view hex, std::string_view installId) {
    return AESDecryptWithInstall(bytesOf(hex), installId);
}

std::string AESDecryptWithInstall(ByteSpan hex, std::string_view installId) {
    const std::string text =
        AESDecrypt(hex, PlatformManager::getInstance()->getAppEncKey().append(installId));
    // Older data has the install id as its only key.
    return text.empty() ? AESDecrypt(hex, installId) : text;
}

std::string AES_Base64_Enc(std::string_view text) {
    return Base64_Enc(AESEncryptWithPassphrase(text, PlatformManager::getInstance()->getAppEncKey()));
}

std::string AES_Base64_Dec(std::string_view base64) {
    return AESDecrypt(Base64_Dec(base64), PlatformManager::getInstance()->getAppEncKey());
}
