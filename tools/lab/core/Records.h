#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "board_ai/board/kivoBoard.h"

namespace lab {

/// The position of a game record. Throws a std::invalid_argument for one that is malformed or illegal.
kivoBoard boardOf(std::string_view record);

/// Visits the position of each line. A std::invalid_argument, from the record or the visitor, is thrown on
/// with the number of its line.
void forEachRecord(std::istream& lines, const std::function<void(const kivoBoard&)>& visit);

/// A point as in a record: two hexadecimal digits.
std::string hexOf(KIVO::POS pos);

}  // namespace lab
