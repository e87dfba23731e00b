// Everything that the engine writes in UCI mode. Except for the event callback, the caller holds uciMutex.
#pragma once

#include "search/search_context.h"

// Writes one line and flushes it.
[[gnu::format(printf, 1, 2)]] void sendToGui(const char* format, ...);

// The last line of a search that has ended, and its "bestmove".
void reportBestMove(SearchContext& context);

// The answer to a "go" that has no move to give.
void reportNoMove();

void handleSearchEvent(SearchEvent event, SearchContext& context);
