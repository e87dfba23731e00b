/*
 * Turns FEN text into a position that has passed every test, or names the first test that failed.
 * The work is done on a local candidate, which is copied to the caller only at the end. The men
 * are judged before the derived fields are built, and the king of the waiting side after that.
 */
#include "board/set_up.h"

#include <algorithm>

#include "board/attacks.h"
#include "board/fen.h"

namespace {

// The pawns that a side must have started with: those it has, and one for each piece beyond the initial set.
int countPawnsNeeded(const std::array<int, 16>& men, Color color) {
    // Seven pawns and three queens need 7 + 2 = 9 pawns, one too many; with six pawns the sum is 8
    // and passes.
    const auto promoted = [&](PieceCode kind, int initial) { return std::max(men[kind | color] - initial, 0); };
    return men[PAWN | color] + promoted(QUEEN, 1) + promoted(ROOK, 2) + promoted(BISHOP, 2) + promoted(KNIGHT, 2);
}

// Goes by the board alone: impossible material would overflow the derived fields.
SetUpResult judgeMen(const Position& position) {
    std::array<int, 16> men{};
    bool pawnOnBackRank = false;
    for (Square square = A1; square <= H8; ++square) {
        // Empty squares are counted under NO_PIECE, an entry that no test reads.
        men[position.board[square]] += 1;
        pawnOnBackRank |= kindOf(position.board[square]) == PAWN && testSquare(backRanks, square);
    }
    if (men[WHITE_KING] != 1 || men[BLACK_KING] != 1) return SetUpResult::WRONG_KING_COUNT;
    if (pawnOnBackRank) return SetUpResult::PAWN_ON_BACK_RANK;
    // At most ten rooks, bishops or knights, or nine queens, get through for a side, which fits
    // the four bits that each has in materialSignature.
    if (countPawnsNeeded(men, WHITE) > 8 || countPawnsNeeded(men, BLACK) > 8) return SetUpResult::IMPOSSIBLE_MATERIAL;
    return SetUpResult::ACCEPTED;
}

}  // namespace

const char* describeRefusal(SetUpResult result) {
    switch (result) {
        case SetUpResult::MALFORMED_FEN: return "the FEN text is malformed";
        case SetUpResult::WRONG_KING_COUNT: return "each side needs exactly one king";
        case SetUpResult::PAWN_ON_BACK_RANK: return "a pawn stands on the first or last rank";
        case SetUpResult::IMPOSSIBLE_MATERIAL: return "a side has more material than promotions could produce";
        case SetUpResult::WAITING_SIDE_IN_CHECK: return "the side not to move is in check";
        case SetUpResult::ACCEPTED: break;
    }
    // Reached for ACCEPTED, which has nothing to explain.
    return "";
}

SetUpResult setPositionFromFen(Position& position, std::string_view fen) {
    Position candidate;
    if (!readFenLeniently(fen, candidate)) return SetUpResult::MALFORMED_FEN;
    if (const SetUpResult result = judgeMen(candidate); result != SetUpResult::ACCEPTED) return result;
    // Has to precede the king test, since the candidate has no bitboards or king squares until
    // then.
    initializePosition(candidate);
    if (!passiveKingIsSafe(candidate)) return SetUpResult::WAITING_SIDE_IN_CHECK;
    position = candidate;
    return SetUpResult::ACCEPTED;
}

SetUpResult setContextFromFen(BoardContext& context, std::string_view fen) {
    Position position;
    const SetUpResult result = setPositionFromFen(position, fen);
    if (result == SetUpResult::ACCEPTED) setContextPosition(context, position);
    return result;
}
