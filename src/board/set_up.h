// Setting up from FEN text. Only positions that the engine can safely work on get through.
#pragma once

#include <string_view>

#include "board/context.h"

enum class SetUpResult {
    ACCEPTED,
    MALFORMED_FEN,
    WRONG_KING_COUNT,
    PAWN_ON_BACK_RANK,
    IMPOSSIBLE_MATERIAL,
    WAITING_SIDE_IN_CHECK,
};

// Why a position was refused, for a person to read.
const char* describeRefusal(SetUpResult result);

// A refusal leaves the position, or the context, as it was.
[[nodiscard]] SetUpResult setPositionFromFen(Position& position, std::string_view fen);
[[nodiscard]] SetUpResult setContextFromFen(BoardContext& context, std::string_view fen);
