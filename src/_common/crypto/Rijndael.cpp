#include "_common/crypto/Rijndael.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

using Byte = std::uint8_t;
/// A column of the state, row 0 in the highest byte.
using Word = std::uint32_t;

constexpr int kColumns = 4;
constexpr int kRows = 4;

/// The product in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr Byte rowOf(Word column, int row) {
    return static_cast<Byte>(column >> (24 - 8 * row));
}

constexpr Word inRow(Byte value, int row) {
    return Word{value} << (24 - 8 * row);
}

/// What differs between the cipher and its inverse.
struct Direction {
    std::array<Byte, 256> substitution{};
    /// What a byte in row 0 adds to its mixed column; lower rows add a rotation of it.
    std::array<Word, 256> mixing{};
    /// Row r of a new column comes from the column r * shift to the right.
    int shift = 0;

    constexpr void setMixing(std::array<Byte, kRows> factors) {
        for (int value = 0; value < 256; ++value) {
            for (int row = 0; row < kRows; ++row) {
                mixing[value] |= inRow(multiply(static_cast<Byte>(value), factors[row]), row);
            }
        }
    }

    constexpr Word mix(Word column) const {
        Word mixed = 0;
        for (int row = 0; row < kRows; ++row) mixed ^= std::rotr(mixing[rowOf(column, row)], 8 * row);
        return mixed;
    }
};

constexpr Direction kForward = [] {
    constexpr Byte kAffineConstant = 0x63;
    constexpr Byte kGenerator = 3;
    constexpr Byte kGeneratorInverse = 0xF6;

    Direction forward{.shift = 1};
    forward.substitution[0] = kAffineConstant;
    // The generator's powers visit every other element, and its inverse's powers their inverses.
    Byte value = 1;
    Byte inverse = 1;
    do {
        Byte image = kAffineConstant;
        for (int turn = 0; turn < 5; ++turn) image ^= std::rotl(inverse, turn);
        forward.substitution[value] = image;
        value = multiply(value, kGenerator);
        inverse = multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    forward.setMixing({2, 1, 1, 3});
    return forward;
}();

constexpr Direction kInverse = [] {
    Direction inverse{.shift = kColumns - 1};
    for (int value = 0; value < 256; ++value) {
        inverse.substitution[kForward.substitution[value]] = static_cast<Byte>(value);
    }
    inverse.setMixing({14, 9, 13, 11});
    return inverse;
}();

Word loadWord(const Byte* bytes) {
    return inRow(bytes[0], 0) | inRow(bytes[1], 1) | inRow(bytes[2], 2) | inRow(bytes[3], 3);
}

Word substituteWord(Word word) {
    Word result = 0;
    for (int row = 0; row < kRows; ++row) result |= inRow(kForward.substitution[rowOf(word, row)], row);
    return result;
}

void transform(const Direction& direction, const Word* roundKeys, int rounds, const Byte* in, Byte* out) {
    std::array<Word, kColumns> state;
    for (int c = 0; c < kColumns; ++c) state[c] = loadWord(in + kRows * c) ^ *roundKeys++;

    for (int round = 1; round <= rounds; ++round) {
        const auto before = state;
        for (int c = 0; c < kColumns; ++c) {
            Word column = 0;
            for (int row = 0; row < kRows; ++row) {
                const Word source = before[(c + row * direction.shift) % kColumns];
                column |= inRow(direction.substitution[rowOf(source, row)], row);
            }
            state[c] = (round < rounds ? direction.mix(column) : column) ^ *roundKeys++;
        }
    }
    for (int i = 0; i < kRows * kColumns; ++i) out[i] = rowOf(state[i / kRows], i % kRows);
}

}  // namespace

int rijndaelSetupEncrypt(Word* roundKeys, const Byte* key, int keyBits) {
    if (keyBits != 128 && keyBits != 192 && keyBits != 256) return 0;
    const int keyWords = keyBits / 32;
    const int rounds = keyWords + 6;

    for (int i = 0; i < keyWords; ++i) roundKeys[i] = loadWord(key + kRows * i);
    Byte roundConstant = 1;
    for (int i = keyWords; i < kColumns * (rounds + 1); ++i) {
        Word word = roundKeys[i - 1];
        if (i % keyWords == 0) {
            word = substituteWord(std::rotl(word, 8)) ^ inRow(roundConstant, 0);
            roundConstant = multiply(roundConstant, 2);
        } else if (keyBits == 256 && i % keyWords == 4) {
            word = substituteWord(word);
        }
        roundKeys[i] = roundKeys[i - keyWords] ^ word;
    }
    return rounds;
}

// The "equivalent inverse cipher": with its keys reversed and unmixed, it has the cipher's own shape.
int rijndaelSetupDecrypt(Word* roundKeys, const Byte* key, int keyBits) {
    const int rounds = rijndaelSetupEncrypt(roundKeys, key, keyBits);
    for (int low = 0, high = kColumns * rounds; low < high; low += kColumns, high -= kColumns) {
        std::swap_ranges(roundKeys + low, roundKeys + low + kColumns, roundKeys + high);
    }
    for (int i = kColumns; i < kColumns * rounds; ++i) roundKeys[i] = kInverse.mix(roundKeys[i]);
    return rounds;
}

void rijndaelEncrypt(const Word* roundKeys, int rounds, const Byte* in, Byte* out) {
    transform(kForward, roundKeys, rounds, in, out);
}

void rijndaelDecrypt(const Word* roundKeys, int rounds, const Byte* in, Byte* out) {
    transform(kInverse, roundKeys, rounds, in, out);
}
