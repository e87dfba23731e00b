// The log file and the two message channels. In UCI mode standard output belongs to the protocol.
#pragma once

#include "common/talvek.h"

// Empties the log file and settles where messages go from now on.
void initializeLog(bool speaksUci);

// A message of the program: to the log file in UCI mode, else to standard output.
[[gnu::format(printf, 1, 2)]] void logMessage(const char* format, ...);

// A report of a test suite or book build: to the log file and, outside UCI mode, to standard output too.
[[gnu::format(printf, 1, 2)]] void logReport(const char* format, ...);

// One line on standard error: the file, and the cause in words or as an errno value. False, for the caller to return.
bool reportFileError(const char* path, const char* cause);
bool reportFileError(const char* path, int cause);

void logMoveWithValue(Move move);

// Lets the user read the last messages; the caller ends the process.
void haltWithMessage();
