// What reading and rendering PGN agree on: the tags that are kept, the results and how deep variations may lie.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/game.h"

// Far beyond any annotated game, yet shallow enough to walk a game's tree by recursion.
constexpr int MAX_VARIATION_DEPTH = 500;

struct PgnTag {
    std::string_view name;
    std::string PgnGame::* value;
};

// In the order in which they are rendered.
inline constexpr auto PGN_TAGS = std::to_array<PgnTag>({
    {"Event", &PgnGame::event},
    {"Site", &PgnGame::site},
    {"Date", &PgnGame::date},
    {"Round", &PgnGame::round},
    {"White", &PgnGame::white},
    {"Black", &PgnGame::black},
    {"Result", &PgnGame::result},
    {"SetUp", &PgnGame::setUp},
    {"FEN", &PgnGame::fen},
    {"WhiteTitle", &PgnGame::whiteTitle},
    {"BlackTitle", &PgnGame::blackTitle},
    {"WhiteElo", &PgnGame::whiteElo},
    {"BlackElo", &PgnGame::blackElo},
    {"ECO", &PgnGame::eco},
    {"NIC", &PgnGame::nic},
    {"TimeControl", &PgnGame::timeControl},
    {"Termination", &PgnGame::termination},
});

enum class GameResult { WHITE_WINS, DRAW, BLACK_WINS };

// Nothing unless the game was finished.
constexpr std::optional<GameResult> parseGameResult(std::string_view text) {
    if (text == "1-0") return GameResult::WHITE_WINS;
    if (text == "1/2-1/2") return GameResult::DRAW;
    if (text == "0-1") return GameResult::BLACK_WINS;
    return std::nullopt;
}
