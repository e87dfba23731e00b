// Positions and moves written as text, and random games, for tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/context.h"

// Ends the program when the position is refused.
Position positionOf(std::string_view fen);

// From coordinate text such as e7e8q.
Move moveOf(std::string_view text);

// Visits every position of the same `games` random games on every call.
void forEachRandomPosition(int games, const std::function<void(const Position&)>& visit);
