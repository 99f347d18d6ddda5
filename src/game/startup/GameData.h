#pragma once

/// The position books and the quizzes, which ship as an archive and are installed into the document folder.
namespace GameData {

/// Whether all the files are installed, in the version that this build expects.
bool isCurrent();

/// Replaces data that is not current. An installation that fails or is interrupted never counts as current.
void installIfNeeded();

/// Has the game manager take over the text of the installed version, if there is one.
void readVersion();

}  // namespace GameData
