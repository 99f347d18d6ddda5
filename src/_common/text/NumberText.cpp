/*
 * Turns numbers into display text, either with commas between groups of digits or scaled to the
 * largest unit that fits. The two size functions share one helper and hand it their step, 1024 or
 * 1000, and their unit names.
 */
#include "_common/text/NumberText.h"

#include <array>

#include "_common/text/StrUtil.h"

namespace {

using UnitNames = std::array<const char*, 7>;

constexpr UnitNames kByteUnits = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
constexpr UnitNames kCountUnits = {"", "K", "M", "G", "T", "P", "E"};
constexpr std::size_t kGroupLength = 3;

std::string withLargestUnit(std::uint64_t number, std::uint64_t step, const UnitNames& names) {
    if (number == 0) return "0";
    std::uint64_t unit = 1;
    std::size_t rank = 0;
    // Seven names suffice: the largest 64-bit value is below 16 * 1024^6 and 19 * 1000^6, so the
    // loop ends at rank 6 at the latest and `unit` cannot overflow.
    for (; number / unit >= step; ++rank) unit *= step;

    // An exact multiple shows no decimal: 2048 gives "2KB".
    if (number % unit == 0) return INT2STR(number / unit) + names[rank];
    return StrUtil::format("%.1f%s", static_cast<float>(number) / static_cast<float>(unit), names[rank]);
}

}  // namespace

std::string INT2STR(double number) {
    return StrUtil::format("%.0f", number);
}

std::string MAKECOMMASTR(std::string_view digits) {
    const std::size_t signLength = digits.starts_with('-') ? 1 : 0;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The test against signLength keeps a comma from following the sign: "-123456" gives
        // "-123,456".
        if (i > signLength && (digits.size() - i) % kGroupLength == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string StrUtil::toFileSizeVal(std::uint64_t bytes) {
    return withLargestUnit(bytes, 1024, kByteUnits);
}

std::string StrUtil::toNumberSizeVal(std::uint64_t number) {
    return withLargestUnit(number, 1000, kCountUnits);
}

std::string StrUtil::toNumberCommaVal(std::uint64_t number) {
    return INT2COMMASTR(number);
}
