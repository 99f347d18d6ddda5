#pragma once

#include <optional>

#include "board_ai/board/kivoBoard.h"
#include "board_ai/books/boardDBData.h"

/// The position of a quiz's key, turned at random so that it cannot be learnt by sight. Nothing when the key
/// makes no position.
std::optional<kivoBoard> turnedAtRandom(const boardHashData& key);

/// The winning moves that the book holds for a position, whatever the level of the game.
boardDBData::Results bookWinsOf(const kivoBoard& board);
