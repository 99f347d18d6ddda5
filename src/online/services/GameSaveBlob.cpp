/*
 * Turns a save into one run of bytes and back. `pack` writes a header and then each file, and
 * `unpack` reads the fields in the same order, so the two must change together. The Reader
 * remembers a failure, which lets `unpack` read several fields in a row and judge them afterwards.
 */
#include "online/services/GameSaveBlob.h"

#include <climits>

namespace {

constexpr std::size_t kReservedBytes = 16;

// Supplies the field widths only. It is not copied as a block, because padding would usually make
// it 8 bytes instead of 6.
struct GameSaveFileHeader {
    std::uint32_t dataSize;
    std::uint16_t nameLength;
};

template <class... Numbers>
void appendHeader(std::string& bytes, Numbers... numbers) {
    const auto append = [&](auto number) {
        // Low byte first on any machine: a 16-bit 258 is written as 02 01.
        for (std::size_t i = 0; i < sizeof number; ++i) bytes += static_cast<char>(number >> (i * CHAR_BIT));
    };
    (append(numbers), ...);
    bytes.append(kReservedBytes, '\0');
}

/// Takes bytes from the front. Asking for more than are left gives none and spoils the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool ok() const { return _bOk; }

    // With 10 bytes left, asking for 12 gives none, and asking for 4 after that gives none either.
    // The views point into the original bytes, which must outlive them.
    std::string_view take(std::size_t count) {
        _bOk = _bOk && count <= _rest.size();
        const std::string_view taken = _rest.substr(0, _bOk ? count : 0);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // Each argument's type sets how many bytes are read, so changing a type changes the format.
    // The fold runs from left to right, in the order of the arguments.
    template <class... Numbers>
    void readHeader(Numbers&... numbers) {
        ((numbers = static_cast<Numbers>(number(sizeof numbers))), ...);
        take(kReservedBytes);
    }

private:
    std::uint64_t number(std::size_t size) {
        const std::string_view bytes = take(size);
        std::uint64_t value = 0;
        // Goes from the last byte to the first: 02 01 gives 1, then 1 * 256 + 2 = 258. No bytes
        // give 0.
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            value = value << CHAR_BIT | static_cast<std::uint8_t>(*byte);
        }
        return value;
    }

    std::string_view _rest;
    bool _bOk = true;
};

}  // namespace

bool isPlainFileName(std::string_view name) {
    // A zero byte is refused because C file calls would end the path there.
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name.find('/') == name.npos && name.find('\0') == name.npos;
}

std::string GameSaveBlob::pack() const {
    std::string bytes;
    appendHeader(bytes, info.value32, info.value64, static_cast<std::uint32_t>(files.size()));
    for (const File& file : files) {
        const GameSaveFileHeader header{static_cast<std::uint32_t>(file.data.size()),
                                        static_cast<std::uint16_t>(file.name.size())};
        appendHeader(bytes, header.dataSize, header.nameLength);
        bytes.append(file.name).append(file.data);
    }
    return bytes;
}

std::optional<GameSaveBlob> GameSaveBlob::unpack(std::string_view bytes) {
    Reader reader(bytes);
    GameSaveBlob blob;
    std::uint32_t fileCount = 0;
    reader.readHeader(blob.info.value32, blob.info.value64, fileCount);
    // The count comes from the bytes themselves; one that is too large ends the loop when the
    // reader runs out.
    while (reader.ok() && blob.files.size() < fileCount) {
        GameSaveFileHeader header{};
        reader.readHeader(header.dataSize, header.nameLength);
        const std::string_view name = reader.take(header.nameLength);
        // This also catches a name that was cut short, since the reader then gives an empty one.
        if (!isPlainFileName(name)) return std::nullopt;
        blob.files.push_back({std::string(name), std::string(reader.take(header.dataSize))});
    }
    // The last file's data may have been cut short after its name passed, so the reader is asked
    // once more. Bytes after the last file are ignored.
    return reader.ok() ? std::optional(std::move(blob)) : std::nullopt;
}
