// Builds the opening book, book.index and book.moves in the working directory, from the games of a PGN file.
#pragma once

// False after one line on standard error. An illegal move ends the program. Either way an earlier book stays as it
// was, and nothing else is left behind.
[[nodiscard]] bool buildBook(const char* sourcePath);
