#pragma once

#include <optional>

#include "board_ai/books/kivoQuizDB.h"

// What the quiz page, the quiz's panels and its result overlay have in common.

/// Nothing when the collection has no such quiz, or cannot be read.
std::optional<SQUIZ_DATA> readQuiz(int type, int number);

/// Plays a quiz, which leaves the type's current number as it was. Without one, says that the data cannot be
/// read.
void startQuiz(int type, const std::optional<SQUIZ_DATA>& quiz);
/// The same for the quiz that follows the current one in the game manager's walk.
void startNextQuiz();

/// Takes the board, and the moves allowed, back to how the quiz began.
void rewindQuiz();
