// Retrograde analysis of every ending in which each king has at most one man beside it, without the fifty-move rule.
// It asks only whether white can force mate; black's wins are white's with the colours exchanged.
#pragma once

#include "kpk/arrangement.h"

void solveEndings();

// Where the black king stands when the position is legal and white wins it. Needs solveEndings.
Bitboard whereWhiteWins(const Arrangement& arrangement, Color toMove);
