// Moves in standard algebraic notation.
#pragma once

#include <string>
#include <string_view>

#include "board/position.h"

// The move that the text starts with, NO_MOVE when it cannot be read. A move that can be read may still be illegal.
Move sanToMove(std::string_view text, const Position& position);

// An illegal move comes out as a remark that says so.
std::string moveToSan(const Position& position, Move move);
