// Turns the PGN text of one game into a game record.
#pragma once

#include <optional>
#include <string_view>

#include "board/game.h"

// When a game starts from its FEN tag.
enum class FenUse {
    IF_SET_UP,  // when it has a SetUp tag too
    ALWAYS,     // whenever it has one; the game's SetUp tag is made to agree
};

// A move that is illegal or cannot be read, or a variation that lies too deep.
struct PgnError {
    std::string_view text;  // the game's `moveText` from there on
    Move move = NO_MOVE;
    Position position;
};

// Whether any of the tags that a game record keeps stands in the text.
bool holdsTag(std::string_view text);

// Replaces what the game held. A game whose FEN is refused has no moves, and setPositionFromGame tells why. Lines
// end as in the file that the text comes from.
[[nodiscard]] std::optional<PgnError> parsePgnGame(std::string_view text, PgnGame& game,
                                                   FenUse fenUse = FenUse::IF_SET_UP, char lineEnd = '\n');
