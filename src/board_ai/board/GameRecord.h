#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board_ai/board/Pos.h"

/// The game record string: two hexadecimal digits, x * 16 + y, for each move and "ff" for a pass.
namespace GameRecord {

std::string write(std::span<const KIVO::POS> moves);

/// Reads any text: a last single character is ignored, and a code off the board is a pass.
std::vector<KIVO::POS> read(std::string_view record);

}  // namespace GameRecord
