/*
 * Turns text into positions and moves, and plays random games that visit the same positions on
 * every call.
 */
#include "support/positions.h"

#include <cstdlib>
#include <iostream>
#include <random>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/make_move.h"
#include "board/set_up.h"
#include "frontend/uci/words.h"

Position positionOf(std::string_view fen) {
    Position position;
    if (const SetUpResult result = setPositionFromFen(position, fen); result != SetUpResult::ACCEPTED) {
        std::cerr << fen << ": " << describeRefusal(result) << '\n';
        std::abort();
    }
    return position;
}

Move moveOf(std::string_view text) {
    return parseUciMove(text);
}

void forEachRandomPosition(int games, const std::function<void(const Position&)>& visit) {
    // The second start is rich in castling, en passant and promotions.
    const std::array starts = {positionOf(START_FEN),
                               positionOf("r3k2r/1Ppp1p1p/8/4P1P1/1p1p4/8/P1P1PPpP/R3K2R w KQkq - 0 1")};
    // The seed is fixed, and the standard lays down the numbers of this generator. Taking a
    // remainder keeps the choice the same everywhere, which a standard distribution would not
    // promise.
    std::mt19937 random(1);
    for (int game = 0; game < games; ++game) {
        Position position = starts[game % 2];
        for (int ply = 0; ply < 200; ++ply) {
            // The visit comes before the search for moves, so mates and stalemates are visited
            // too.
            visit(position);
            const MoveList moves = generateLegalMoves(position);
            if (moves.moveCount == 0) break;
            playMove(position, moves.moves[random() % moves.moveCount]);
        }
    }
}
