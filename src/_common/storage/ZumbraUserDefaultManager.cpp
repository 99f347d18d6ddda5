/*
 * Keeps typed values as text in the stored settings. Every setter ends in setStringForKey(), which
 * enciphers the text first with the key's own name and then with the device cipher; storedText()
 * undoes the two layers in reverse order. The getters share readOrStore(), which stores the
 * fallback through the matching setter when no text comes back, so a getter can also write.
 */
#include "_common/storage/ZumbraUserDefaultManager.h"

#include <cstdlib>

#include "_common/crypto/Cipher.h"
#include "_common/crypto/Rijndael.h"
#include "_common/text/NumberText.h"
#include "_common/text/StrUtil.h"
#include "engine/core/StoredSettings.h"

namespace {

std::string storedText(const std::string& key) {
    constexpr std::string_view kNothing = ZumbraUserDefaultManager::NOTHING_VAL;
    const std::string stored = engine::StoredSettings::instance().get(AESEncryptWithDevice(key), kNothing);
    if (stored == kNothing) return {};

    // Damage or another installation's key deciphers to noise rather than to nothing, and noise is not
    // the whole blocks of hexadecimal digits that the inner layer consists of.
    const std::string inner = AESDecryptWithDevice(stored);
    // Each byte takes two digits, so a whole block takes twice the block size. Capital digits are
    // refused as well.
    const bool isIntact = inner.size() % (2 * kRijndaelBlockSize) == 0 &&
                          inner.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isIntact ? AESDecrypt(inner, key) : std::string();
}

template <class Value>
Value readOrStore(const std::string& key, const Value& fallback, auto parse, auto store) {
    // Empty text stands for a missing, damaged or empty value alike. Text that is present goes to
    // `parse` whatever it says, and the fallback is then out of play.
    const std::string text = storedText(key);
    if (!text.empty()) return parse(text);
    store(key, fallback);
    return fallback;
}

}  // namespace

bool ZumbraUserDefaultManager::getBoolForKey(const std::string& key, bool fallback) {
    // Only a stored 1 reads as true; a 2 left under the same key by setIntegerForKey() reads as
    // false.
    return getIntegerForKey(key, fallback ? 1 : 0) == 1;
}

int ZumbraUserDefaultManager::getIntegerForKey(const std::string& key, int fallback) {
    return readOrStore(key, fallback, StrUtil::toInt, setIntegerForKey);
}

std::uint64_t ZumbraUserDefaultManager::getInt64ForKey(const std::string& key, std::uint64_t fallback) {
    // Text without a leading number gives 0, and a number too large gives the highest 64-bit
    // value, not the fallback.
    const auto parse = [](const std::string& text) { return std::strtoull(text.c_str(), nullptr, 10); };
    return readOrStore(key, fallback, parse, setInt64ForKey);
}

long ZumbraUserDefaultManager::getLongForKey(const std::string& key, long fallback) {
    return readOrStore(key, fallback, StrUtil::toInt64, setLongForKey);
}

double ZumbraUserDefaultManager::getDoubleForKey(const std::string& key, double fallback) {
    // With a fallback of 0.1234567 the first call returns it unrounded but stores "0.123457",
    // which later calls return.
    return readOrStore(key, fallback, StrUtil::toDouble, setDoubleForKey);
}

std::string ZumbraUserDefaultManager::getStringForKey(const std::string& key, const std::string& fallback) {
    return readOrStore(
        key, fallback, [](const std::string& text) { return text; }, setStringForKey);
}

void ZumbraUserDefaultManager::setBoolForKey(const std::string& key, bool value) {
    setIntegerForKey(key, value ? 1 : 0);
}

void ZumbraUserDefaultManager::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, INT2STR(value));
}

void ZumbraUserDefaultManager::setInt64ForKey(const std::string& key, std::uint64_t value) {
    setStringForKey(key, INT2STR(value));
}

void ZumbraUserDefaultManager::setLongForKey(const std::string& key, long value) {
    setStringForKey(key, INT2STR(value));
}

void ZumbraUserDefaultManager::setDoubleForKey(const std::string& key, double value) {
    setStringForKey(key, StrUtil::format("%f", value));
}

void ZumbraUserDefaultManager::setStringForKey(const std::string& key, const std::string& value) {
    // storedText() finds the entry by enciphering the key again, so the device cipher must give
    // the same result for the same key each time.
    engine::StoredSettings::instance().set(AESEncryptWithDevice(key),
                                           AESEncryptWithDevice(AESEncrypt(value, key)));
}

void ZumbraUserDefaultManager::flush() {
    engine::StoredSettings::instance().flush();
}
