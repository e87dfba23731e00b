// The generators behind the picker's stages. Each adds pseudo-legal moves to the picker's list, best value first and
// equal values in the order of generation, which the search's node counts depend on.
#pragma once

#include "board/move_picker.h"

// Captures by victim and then by taker, and queen promotions before them. Under-promotions go to `badCaptures`.
void generateCaptures(MovePicker& picker);

// These two need the `pieceTargets` of generateCaptures.
void generateQuietMoves(MovePicker& picker);
void generateQuietChecks(MovePicker& picker, bool capturesAllowed);

void generatePawnPushesToSeventh(MovePicker& picker);

// For a side to move that is in check.
void generateEvasions(MovePicker& picker);
