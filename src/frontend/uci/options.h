// The UCI options: how they are announced and what setting them does. The caller holds uciMutex.
#pragma once

#include <string_view>

void announceOptions();

// Ignores a line that names no option exactly.
void handleSetoption(std::string_view line);

// The transposition table cannot be replaced under a running search, so a "Hash" set during one waits for this.
void applyPendingHashSize();
