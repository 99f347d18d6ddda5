#include "_common/crypto/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3F;

}  // namespace

std::string Base64_Enc(std::string_view text) {
    std::string base64;
    unsigned bits = 0;
    int pending = 0;
    for (const char c : text) {
        bits = bits << kByteBits | static_cast<unsigned char>(c);
        for (pending += kByteBits; pending >= kDigitBits;) {
            pending -= kDigitBits;
            base64 += kAlphabet[bits >> pending & kDigitMask];
        }
    }
    if (pending > 0) base64 += kAlphabet[bits << (kDigitBits - pending) & kDigitMask];
    while (base64.size() % 4 != 0) base64 += '=';
    return base64;
}

std::string Base64_Dec(std::string_view base64) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const char c : base64.substr(0, base64.find('='))) {
        const std::size_t digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) continue;
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        pending += kDigitBits;
        if (pending >= kByteBits) {
            pending -= kByteBits;
            text += static_cast<char>(bits >> pending);
        }
    }
    return text;
}
