// Compares the move trees of games.
#pragma once

#include "board/game.h"

// The same moves, positions, glyphs and comments in the same places. Wrapping may have changed the kind of white
// space in a comment.
bool haveSameMoves(const PgnGame& first, const PgnGame& second);
