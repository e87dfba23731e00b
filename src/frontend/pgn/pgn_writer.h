// Renders game records and principal variations as PGN text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/game.h"

// One line for each tag that has a value.
std::string getPgnHeader(const PgnGame& game);

// The line from `first` on with its glyphs, comments and variations, then the result; wrapped into lines.
std::string getMoveText(const MoveNode* first, std::string_view result);

std::string getPgnText(const PgnGame& game);

// Makes a game of the first few moves of a line of short moves, as far as they are legal.
void setGameFromVariation(const Position& root, std::span<const std::uint16_t> line, PgnGame& game);
