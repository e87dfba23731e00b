/*
 * Fills the picker's list with pseudo-legal moves, one kind per call. The capture generator also
 * notes the full reach of each man other than a pawn, and the generators of quiet moves and checks
 * read those notes instead of working the attacks out again, so the position must be the same in
 * between. Pawns are handled apart, by shifting whole sets. Moves that the picker has already
 * handed out are mostly masked off before insertion. Since insertMove leaves equals in the order
 * they arrive, the direction of each loop over squares is part of the result.
 */
#include "board/move_generator.h"

#include <bit>
#include <span>

#include "board/attacks.h"
#include "board/legal_moves.h"
#include "board/move_order.h"

namespace {

Bitboard withoutEarlyMoves(const MovePicker& picker, Square from, Bitboard targets) {
    // The set of origins spares most men the loop. A hit says only that some early move starts
    // here, so its target is still removed one by one.
    if (!testSquare(picker.earlyOrigins, from)) return targets;
    for (const Move early : std::span(picker.earlyMoves.data(), picker.earlyMoveCount)) {
        if (getFromSquare(early) == from) targets &= ~squareBit(getToSquare(early));
    }
    return targets;
}

std::span<const PieceTargets> notedTargets(const MovePicker& picker) {
    return {picker.pieceTargets.data(), static_cast<std::size_t>(picker.pieceTargetCount)};
}

void addCaptures(MovePicker& picker, Square from, Bitboard targets) {
    if (targets == 0) return;
    for (const Square to : highestFirst(withoutEarlyMoves(picker, from, targets))) {
        insertMove(picker.moves, makeCapture(*picker.position, from, to));
    }
}

// An under-promotion comes again even when it was the hash move.
void addPromotions(MovePicker& picker, Square from, Bitboard targets) {
    for (const Square to : highestFirst(targets)) {
        const Move queening = makePromotion(*picker.position, from, to, QUEEN);
        // The whole move is compared, not just its squares: masking the target, as addCaptures
        // does, would also drop the queening when the hash move was an under-promotion to the same
        // square.
        if (!movesAreEqual(queening, picker.hashMove)) insertMove(picker.moves, queening);
        for (const PieceCode newPiece : UNDER_PROMOTIONS) {
            appendMove(picker.badCaptures, makePromotion(*picker.position, from, to, newPiece));
        }
    }
}

// Pawns on the seventh rank come first and bring their pushes along, as a push there is a
// promotion too and the quiet generators leave these pawns out.
template <Color Us>
void generatePawnCaptures(MovePicker& picker) {
    const Position& position = *picker.position;
    const Bitboard pawns = position.piecesOfCode[PAWN | Us];
    Bitboard victims = position.piecesOfColor[opponent(Us)];
    if (position.enPassantSquare != NO_SQUARE) victims |= squareBit(position.enPassantSquare);

    for (const Square from : highestFirst(pawns & seventhRank(Us))) {
        addPromotions(picker, from, (getPawnAttacks(Us, from) & victims) | getPawnPushes<Us>(from, position.allPieces));
    }
    // Looks from the victims backwards: a black pawn on d5 would attack c4 and e4, which are just
    // the squares from which white pawns attack d5. Pawns without a victim are never visited.
    for (const Square from : highestFirst(pawns & ~seventhRank(Us) & attacksOfPawns<opponent(Us)>(victims))) {
        addCaptures(picker, from, getPawnAttacks(Us, from) & victims);
    }
}

// The larger generators stay functions of their own: inlined into the picker, they would slow every stage down.
template <Color Us>
[[gnu::noinline]] void generateCaptures(MovePicker& picker) {
    generatePawnCaptures<Us>(picker);

    const Position& position = *picker.position;
    const Square king = position.kingSquare[Us];
    const Bitboard victims = position.piecesOfColor[opponent(Us)];
    const Bitboard occupancy = position.allPieces;
    int noted = 0;
    const auto addMan = [&](Square from, Bitboard targets) {
        // The reach is noted unmasked, with own men, enemies and early moves still in it; each
        // reader applies its own mask.
        picker.pieceTargets[noted++] = {from, targets};
        addCaptures(picker, from, targets & victims);
    };
    // Pawns and king are subsets of the own men, so the exclusive or subtracts them. The king
    // follows after the loop and is thus noted last.
    for (const Square from :
         highestFirst(position.piecesOfColor[Us] ^ position.piecesOfCode[PAWN | Us] ^ squareBit(king))) {
        addMan(from, getPieceAttacks(position.board[from], from, occupancy));
    }
    // Castling targets are empty squares, so they add no capture here, but they reach the quiet
    // stages through the notes.
    addMan(king, getKingAttacks(king) | getCastlingTargets(position, Us));
    picker.pieceTargetCount = noted;
}

// The pawns that can step forward without promoting.
template <Color Us>
Bitboard getPushablePawns(const Position& position) {
    // Shifting the empty squares back by a rank leaves the squares that have an empty one in
    // front.
    return position.piecesOfCode[PAWN | Us] & ~seventhRank(Us) & shiftBackward<Us>(~position.allPieces);
}

// Moves square s to s ^ 48.
Bitboard reverseRankPairs(Bitboard set) {
    // Swapping neighbouring groups of 16 bits flips the 16 in a square's number, and the rotation
    // flips the 32. Square 8 goes to 24 and then to 56, which is 8 ^ 48.
    constexpr Bitboard EVEN_PAIRS = 0x0000ffff0000ffff;
    return std::rotl((set & EVEN_PAIRS) << 16 | (set >> 16 & EVEN_PAIRS), 32);
}

// The targets are taken two ranks at a time from white's side, and within two ranks the highest first.
void addQuietMoves(MovePicker& picker, const std::uint16_t* historyOfMaterial, Square from, Bitboard targets) {
    // With the material offset already added by the caller, adding the man's offset leaves `to` as
    // the only missing part, so history[to] is the entry that getHistoryIndex would find.
    const std::uint16_t* history = historyOfMaterial + historyPieceOffset[picker.position->board[from]];
    for (const Square reversed : highestFirst(reverseRankPairs(withoutEarlyMoves(picker, from, targets)))) {
        // The same flip leads back. Reversed square 63 is h2, and the run goes down to a1; then 47
        // is h4, and so on up the board.
        const Square to = reversed ^ 48;
        insertMove(picker.moves, makeMoveWithValue(from, to, NO_PIECE, history[to] - HISTORY_ORDER_OFFSET));
    }
}

template <Color Us>
[[gnu::noinline]] void generateQuietMoves(MovePicker& picker) {
    const Position& position = *picker.position;
    const std::uint16_t* history = picker.historyTable->data() + getHistoryMaterialOffset(position);
    for (const auto& [from, targets] : notedTargets(picker)) {
        addQuietMoves(picker, history, from, targets & ~position.allPieces);
    }
    for (const Square from : highestFirst(getPushablePawns<Us>(position))) {
        addQuietMoves(picker, history, from, getPawnPushes<Us>(from, position.allPieces));
    }
}

// A king cannot give check itself, but the castling rook can, so these are the only entries for
// the king in `directChecks`.
Bitboard getCheckingCastlings(const Position& position) {
    const Color us = position.activeColor;
    Bitboard checking = 0;
    for (const Square to : lowestFirst(getCastlingTargets(position, us))) {
        if (moveGivesCheck(getPackedMove(position.kingSquare[us], to), position)) checking |= squareBit(to);
    }
    return checking;
}

template <Color Us>
void generateQuietChecks(MovePicker& picker, bool capturesAllowed) {
    const Position& position = *picker.position;
    const Square enemyKing = position.kingSquare[opponent(Us)];
    // With captures allowed only own men block a target; otherwise every man does.
    const Bitboard allowed = ~(capturesAllowed ? position.piecesOfColor[Us] : position.allPieces);
    // Seen from the enemy king, these lines hold the squares from which a rook would give check,
    // and also the first man on each line, which may be hiding a slider behind it.
    const Bitboard straight = getRookAttacks(enemyKing, position.allPieces);
    const Bitboard diagonal = getBishopAttacks(enemyKing, position.allPieces);
    const Bitboard screens = straight | diagonal;

    // By PieceCode: the squares on which it gives check itself.
    std::array<Bitboard, 16> directChecks;
    // Only the entries of the side to move are filled; the others stay uninitialised and are not
    // read, as addChecks gets own men only.
    directChecks[PAWN | Us] = getPawnAttackOrigins(Us, enemyKing);
    directChecks[KNIGHT | Us] = getKnightAttacks(enemyKing);
    directChecks[BISHOP | Us] = diagonal;
    directChecks[ROOK | Us] = straight;
    directChecks[QUEEN | Us] = screens;
    directChecks[KING | Us] = getCheckingCastlings(position);

    const auto addChecks = [&](Square from, Bitboard targets) {
        Bitboard checking = directChecks[position.board[from]];
        // Any man that stands first on a line from the king may uncover a check by leaving it,
        // whatever its own attacks are.
        if (testSquare(screens, from)) checking |= getDiscoveringTargets(position, from);
        if ((targets & allowed & checking) == 0) return;
        for (const Square to : highestFirst(withoutEarlyMoves(picker, from, targets & allowed & checking))) {
            insertMove(picker.moves, makeQuietMove(picker, from, to));
        }
    };
    for (const auto& [from, targets] : notedTargets(picker)) addChecks(from, targets);

    // A pawn can check by uncovering a line or by stepping onto a checking square. Against a king
    // on g5 white checks from f4 and h4, so pawns on f3, h3, f2 and h2 are worth a look. A pawn
    // two steps away that cannot make a double step is sorted out by its real pushes in addChecks.
    const Bitboard oneStepFromCheck = shiftBackward<Us>(directChecks[PAWN | Us]);
    const Bitboard hopeful = screens | oneStepFromCheck | shiftBackward<Us>(oneStepFromCheck);
    for (const Square from : highestFirst(getPushablePawns<Us>(position) & hopeful)) {
        addChecks(from, getPawnPushes<Us>(from, position.allPieces));
    }
}

}  // namespace

void generateCaptures(MovePicker& picker) {
    picker.position->activeColor == WHITE ? generateCaptures<WHITE>(picker) : generateCaptures<BLACK>(picker);
}

void generateQuietMoves(MovePicker& picker) {
    picker.position->activeColor == WHITE ? generateQuietMoves<WHITE>(picker) : generateQuietMoves<BLACK>(picker);
}

void generateQuietChecks(MovePicker& picker, bool capturesAllowed) {
    picker.position->activeColor == WHITE ? generateQuietChecks<WHITE>(picker, capturesAllowed)
                                          : generateQuietChecks<BLACK>(picker, capturesAllowed);
}

// Only the hash move is left out: a push that came as a killer or a check comes again.
void generatePawnPushesToSeventh(MovePicker& picker) {
    const Position& position = *picker.position;
    const Color us = position.activeColor;
    for (const Square from : highestFirst(position.piecesOfCode[PAWN | us] & relativeRankMask(us, RANK_6))) {
        // A pawn on its sixth rank has a square in front of it, so the move can be built before
        // that square is tested.
        const Move push = makeQuietMove(picker, from, from + forwardStep(us));
        if (position.board[getToSquare(push)] == NO_PIECE && !movesAreEqual(push, picker.hashMove)) {
            insertMove(picker.moves, push);
        }
    }
}
