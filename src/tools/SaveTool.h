#pragma once
// The save file tool of the game binary: `tapforge save show|check|set FILE ...` shows, checks and
// edits a save file through the game's own reader and writer, in scripted play's value forms.
#include <span>

namespace tf {

// Runs the tool on the arguments after "save". Answers go to standard output, mistakes to
// standard error. Returns the exit status: 0 done, 1 the file holds no valid snapshot or cannot
// be written, 2 a mistake in the command (a bad field name or value) or a game still playing on
// the file's directory a second later, which leaves the file as it was.
int RunSaveTool(std::span<char* const> args);

}  // namespace tf
