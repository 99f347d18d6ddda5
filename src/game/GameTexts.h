#pragma once

#include <string>

// The texts that more than one screen puts together, in the current language.

/// "1 move" or "3 moves".
std::string moveCountText(int count);
/// "Black Wins" or "White Wins".
const char* winnerText(int colour);
/// The caption of my record against the selected level.
std::string relativeRecordsText();
/// What the current quiz asks for, in brackets, once so many of its moves have been used.
std::string quizTaskText(int usedMoves);
