// Exact values of endings with up to six men, from Nalimov tables. Any thread may call any of this at any time.
#pragma once

#include <string_view>

#include "board/position.h"
#include "common/relaxed.h"

constexpr int TABLEBASE_UNKNOWN = 0x8000;

// Whether probing is worth the trouble. It is safe either way.
inline Relaxed<bool> tablebasesAvailable;

// At start-up. Without a path list nothing is done, and no table is built.
void initializeModuleTablebase(const char* pathList);

// Replaces the registered tables by those in the directories of the list, which ',', ':' or ';' separate, and sets
// the cache to 4 MB. A file that is present but wrong ends the process with a message and status 1.
bool initializeTablebases(std::string_view pathList);

// Empties the cache. A size that cannot be had leaves the cache and the tables as they are.
bool setTablebaseCacheSize(int megabytes);

// For the side to move in a legal position: 0 for a draw, a mate score counted from this position, or
// TABLEBASE_UNKNOWN, which is also the answer for a position with a castling right.
int probeTablebase(const Position& position);
