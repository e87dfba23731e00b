// The search below the horizon, which plays out captures and checks until the static evaluation can be trusted.
#pragma once

#include "search/search_context.h"

// `depth` is 0 on the first level, the only one with quiet checks. The value may lie outside the window.
int searchQuiescence(SearchContext& context, int alpha, int beta, int depth, bool pvNode, PrincipalVariation& out);
