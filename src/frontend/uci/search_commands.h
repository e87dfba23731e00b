// The UCI commands that start, steer and end a search. The caller holds uciMutex.
#pragma once

#include <string_view>

// Every "go" is answered by exactly one "bestmove".
void handleGo(std::string_view line);
void handleStop();
void handlePonderhit();

// Stops any search and waits for its threads, letting go of uciMutex meanwhile. No "bestmove" is owed afterwards.
void endSearch();
