// How much of its advantage the stronger side can hope to turn into a win.
#pragma once

#include "board/position.h"

// From 0 for a dead draw to SCALE_NONE.
int getScaleFactor(const Position& position, Color strong);
