// Reading and writing Forsyth-Edwards notation. The readers compute no derived field and do not judge the position.
#pragma once

#include <string>
#include <string_view>

#include "board/position.h"

constexpr std::string_view START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Wants all six fields, though a move number that is no number reads as 0.
[[nodiscard]] bool readFen(std::string_view text, Position& position);

// Wants only the first four fields, as many programs send no more; counters that cannot be read are 0 and 1.
[[nodiscard]] bool readFenLeniently(std::string_view text, Position& position);

std::string getFen(const Position& position);
