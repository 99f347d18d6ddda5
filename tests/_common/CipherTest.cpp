/*
 * Checks the block cipher against published vectors, the text cipher against OpenSSL, and the
 * device-bound forms against keys rebuilt from the install id. The OpenSSL helper repeats the key
 * and padding rules independently, and results are compared as lower-case hex. The device tests
 * need the fixture because the install id lives in the stored settings and has to be found again
 * after a restart.
 */
#include <gmock/gmock.h>
#include <openssl/evp.h>

#include <numeric>

#include "_common/crypto/Base64.h"
#include "_common/crypto/Cipher.h"
#include "_common/crypto/Rijndael.h"
#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/StoredSettings.h"
#include "support/DamagedInput.h"
#include "support/DeviceTest.h"

namespace {

using namespace std::string_literals;
using Block = std::array<std::uint8_t, kRijndaelBlockSize>;
using DeviceCipherTest = DeviceTest;

std::string hexOf(ByteSpan bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) hex += FORMAT_STR64("%02x", byte);
    return hex;
}

std::string encipherWithOpenSsl(const std::string& text, std::string passphrase) {
    // Fills a short passphrase up with zero bytes and cuts a long one at 32, the key size of
    // AES-256.
    passphrase.resize(32);
    const std::vector<std::uint8_t> key(passphrase.begin(), passphrase.end());
    // Spaces fill the last block: a text of 5 bytes becomes 16 bytes, or 32 hex digits, while a
    // text of exactly 16 gains nothing.
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    while (bytes.size() % kRijndaelBlockSize != 0) bytes.push_back(' ');

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    EVP_EncryptInit(context.get(), EVP_aes_256_ecb(), key.data(), nullptr);
    int length = 0;
    // The input is whole blocks, so this call enciphers all of it in place. OpenSSL would add its
    // own padding block only in the final call, which is not made here.
    EVP_EncryptUpdate(context.get(), bytes.data(), &length, bytes.data(), static_cast<int>(bytes.size()));
    return hexOf(bytes);
}

TEST(Rijndael, GivesTheVectorsOfFips197) {
    const std::tuple<int, int, const char*> vectors[] = {{128, 10, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                                         {192, 12, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                                         {256, 14, "8ea2b7ca516745bfeafc49904b496089"}};
    // One buffer holds the bytes 0 to 31 and serves all three key sizes; each vector uses the
    // first bits / 8 of them.
    std::array<std::uint8_t, 32> key;
    std::iota(key.begin(), key.end(), 0);
    Block plain;
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(0x11 * i);

    std::uint32_t roundKeys[kRijndaelRoundKeyWords];
    for (const auto& [bits, rounds, expected] : vectors) {
        Block block;
        ASSERT_EQ(rijndaelSetupEncrypt(roundKeys, key.data(), bits), rounds);
        rijndaelEncrypt(roundKeys, rounds, plain.data(), block.data());
        EXPECT_EQ(hexOf(block), expected);
        ASSERT_EQ(rijndaelSetupDecrypt(roundKeys, key.data(), bits), rounds);
        // Input and output are the same buffer here, so deciphering in place has to work.
        rijndaelDecrypt(roundKeys, rounds, block.data(), block.data());
        EXPECT_EQ(block, plain);
    }
    // 160 bits is no AES key size, and a round count of 0 reports that.
    EXPECT_EQ(rijndaelSetupEncrypt(roundKeys, key.data(), 160), 0);
    EXPECT_EQ(rijndaelSetupDecrypt(roundKeys, key.data(), 160), 0);
}

TEST(Cipher, EqualsOpenSslOnTheSpacePaddedTextForEveryLengthOfTextAndPassphrase) {
    const std::string source = "오목:five-in-a-row,black-moves-first;0123456789";
    // Splitting one source of 49 bytes at every position pairs each text with the rest as
    // passphrase. That covers empty texts, empty passphrases, both sides of a block boundary,
    // passphrases over 32 bytes and cuts inside a Korean character. The source has no white space,
    // which would be lost from the end of a text.
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string text = source.substr(0, length);
        const std::string passphrase = source.substr(length);
        const std::string hex = AESEncrypt(text, passphrase);
        EXPECT_EQ(hex, encipherWithOpenSsl(text, passphrase));
        EXPECT_EQ(AESDecrypt(hex, passphrase), text);
    }
}

TEST(Cipher, ToleratesCapitalsAndALineEndAndLosesTrailingWhiteSpaceAndZeros) {
    EXPECT_EQ(AESDecrypt(StrUtil::ToUpper(AESEncrypt(" a b \n", "key")) + '\n', "key"), " a b");
    // Each deciphered block is cut at its first zero byte and the next one is appended. The first
    // 16 bytes are "ab", the zero and 13 dashes, of which "ab" is left, and "cd" follows from the
    // second block. The passphrase also ends at its zero byte.
    EXPECT_EQ(AESDecrypt(AESEncrypt("ab\0-------------cd"s, "key\0ignored"s), "key"), "abcd");
}

TEST(Cipher, TheByteFormsAgreeWithTheTextForms) {
    const std::vector<std::uint8_t> plain(2000, 'x');
    const std::string hex = AESEncrypt(std::string(1999, 'x'), "key");
    std::size_t length = 0;
    // The buffer holds one byte more than the length passed, so reading too far would put an x
    // where the padding space belongs.
    const std::uint8_t* const raw = AESEncrypt(plain.data(), 1999, "key", length);
    EXPECT_EQ(hexOf({raw, length}), hex);
    // Unlike the text form, this one keeps the padding: 1999 characters fill 125 blocks of 16 with
    // one space at the end.
    EXPECT_EQ(AESDecryptWithPassphrase({raw, length}, "key"), std::string(1999, 'x') + ' ');
}

TEST(Base64, GivesTheVectorsOfRfc4648) {
    // The vectors cover two, one and no padding signs, and the last pair yields both + and /.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [text, base64] : vectors) {
        EXPECT_EQ(Base64_Enc(text), base64);
        EXPECT_EQ(Base64_Dec(base64), text);
    }
}

TEST_F(DeviceCipherTest, TheInstallIdIsMadeOnceAndSurvivesARestart) {
    engine::Clock::setWallTime(1'700'000'000.25);
    const std::string id = PlatformManager::getInstance()->getInstalledUID();
    EXPECT_THAT(id, testing::MatchesRegex(R"(1700000000\.250000\.[0-9]{5})"));
    EXPECT_EQ(AESEncryptWithDevice("text"), encipherWithOpenSsl("text", "tarvel-k" + id));

    restartProcess();
    // With the clock moved on, an id made anew would differ from the stored one.
    engine::Clock::advance(100);
    // Both the name and the value of the setting are enciphered with the application key alone,
    // since the device key contains the very id that is stored here.
    EXPECT_EQ(engine::StoredSettings::instance().get(encipherWithOpenSsl("saved.user.key", "tarvel-k")),
              encipherWithOpenSsl(id, "tarvel-k"));
    EXPECT_EQ(PlatformManager::getInstance()->getInstalledUID(), id);
}

TEST_F(DeviceCipherTest, TheApplicationKeyIsASetting) {
    AppSettings::get().appEncKey = "other";
    EXPECT_THAT(PlatformManager::getInstance()->getInstalledEncID(), testing::StartsWith("other"));
    EXPECT_EQ(AES_Base64_Enc("text"), Base64_Enc(encipherWithOpenSsl("text", "other")));
    EXPECT_EQ(AES_Base64_Dec(AES_Base64_Enc("text")), "text");
}

TEST_F(DeviceCipherTest, AnEmptyResultIsTriedAgainWithTheInstallIdAlone) {
    const std::string id = PlatformManager::getInstance()->getInstalledUID();
    // A block that begins with a zero byte deciphers to nothing. Under the wrong key it gives noise,
    // which is empty too about once in 256 keys, and the key is new in every run.
    std::string hex;
    // Looks for a text whose hex deciphers to something under the id alone; otherwise the second
    // attempt could not be told from the first.
    for (char second = 'a'; second <= 'h' && AESDecrypt(hex, id).empty(); ++second)
        hex = AESEncryptWithDevice("\0"s + second);
    ASSERT_NE(AESDecrypt(hex, id), "");
    EXPECT_EQ(AESDecryptWithDevice(hex), AESDecrypt(hex, id));
}

TEST_F(DeviceCipherTest, DamagedInputNeverGivesTheTextOrAZeroByte) {
    const std::string text = "a text of more than two cipher blocks";
    const std::string hex = AESEncryptWithDevice(text);
    for (const std::string& damaged : damagedCopiesOf(hex)) {
        const std::string result = AESDecryptWithDevice(damaged);
        // A short last block is filled up with zero bytes, so a copy that lost only a zero byte at the
        // end still holds the whole text; the key is new in every run, and one in 256 ends in "00".
        const std::size_t wholeBytes = damaged.size() / 2 * 2;
        // At most the last byte may be missing. The 37 characters of the text make 96 digits, so
        // copies of 95 and of 94 digits both have 94 in wholeBytes, and they qualify if the last
        // two digits of the hex are zeros.
        const bool lostOnlyZeros = hex.starts_with(damaged) && wholeBytes + 2 >= hex.size() &&
                                   hex.find_first_not_of('0', wholeBytes) == std::string::npos;
        EXPECT_EQ(result == text, damaged == hex || lostOnlyZeros) << damaged;
        EXPECT_EQ(result.find('\0'), std::string::npos);
        EXPECT_NE(AES_Base64_Dec(damaged), text);
    }
}

}  // namespace
