/*
 * Decides how far the depth of a move departs from the normal step. Extensions are tested from the
 * most urgent reason to the least, and the first that applies sets the amount, so they do not add
 * up. One of them, the singular test, runs a search of its own with the hash move left out.
 * Reductions come from two tables, indexed by depth and move number, which initializeModuleSearch
 * must fill before the first search.
 */
#include "search/extensions.h"

#include <cmath>
#include <cstdlib>

#include "search/move_traits.h"

namespace {

constexpr int HALF_PLY = 1;
constexpr int PIECE_CAPTURE_DEPTH = 6 * PLY;

constexpr int SINGULAR_PV_DEPTH = 6 * PLY;
constexpr int SINGULAR_DEPTH = 8 * PLY;
constexpr int SINGULAR_ENTRY_SHORTFALL = 3 * PLY;
constexpr int SINGULAR_VALUE_LIMIT = 1980;
constexpr int SINGULAR_MARGIN = 40;

constexpr int REDUCTION_DEPTH = 3 * PLY;

// By plies to go and by moves searched.
using ReductionTable = std::array<std::array<std::uint8_t, 64>, 64>;

ReductionTable pvReductionTable;
ReductionTable nonPvReductionTable;

ReductionTable makeReductionTable(double divisor) {
    // The logarithm of 0 is avoided by treating it as 1. Rows and columns 0 and 1 thus come out as
    // 0.5 and give no reduction.
    const auto logarithms = tabulate<64>([](int number) { return std::log(std::max(number, 1)); });
    return tabulate<64, 64>([&](int plies, int moves) {
        // With 8 plies to go and 8 moves searched, the divisor 3 gives about 1.94 plies and the
        // divisor 6 about 1.22, before the product with PLY is cut to a whole number.
        const double reduction = logarithms[plies] * logarithms[moves] / divisor + 0.5;
        return static_cast<std::uint8_t>(reduction >= 1 ? PLY * reduction : 0);
    });
}

bool isPiece(PieceCode captured) {
    return captured != NO_PIECE && kindOf(captured) != PAWN;
}

// Whether the move just made took back on the square where the move before it captured, en passant included.
bool isRecapture(const UndoRecord& made, const UndoRecord& before) {
    const Square square = getToSquare(made.move);
    if (made.capturedPiece == NO_PIECE || square != getToSquare(before.move)) return false;
    // The second test finds an en passant capture whose record names no captured piece: a pawn can
    // reach that square in no other way, as the pawn that has just advanced two squares blocks the
    // file.
    return before.capturedPiece != NO_PIECE ||
           (kindOf(made.capturedPiece) == PAWN && square == before.previous.enPassantSquare);
}

bool isRecaptureOfPieces(const UndoRecord& made, const UndoRecord& before) {
    return isPiece(made.capturedPiece) && isPiece(before.capturedPiece) && isRecapture(made, before);
}

bool isDangerousPawn(const Position& position, Square square) {
    const PieceCode piece = position.board[square];
    // The rank is seen from the pawn's own side, so a black pawn qualifies from the third rank
    // down. The move is already on the board, hence the same square twice.
    return (kindOf(piece) == PAWN && relativeRank(colorOf(piece), square) >= RANK_6) ||
           isPassedPawnTarget(square, square, position);
}

bool isSimpleEnding(const Position& position) {
    return getNumberOfPieces(position, WHITE) == getNumberOfPieces(position, BLACK) &&
           getNumberOfPieces(position, WHITE) <= 2;
}

// The moves that change the character of the position, which the principal variation should look beyond.
bool isCommittal(const Position& position, const Node& node, const UndoRecord& made, const UndoRecord& before) {
    return isDangerousPawn(position, getToSquare(made.move)) || isRecapture(made, before) ||
           (isPiece(made.capturedPiece) && (node.depth >= PIECE_CAPTURE_DEPTH || isSimpleEnding(position)));
}

// Takes the hash move back for a while, to see whether any other move comes near its value.
bool isSingular(SearchContext& context, const Node& node, Move move) {
    // The move has already been made, but the other moves must be searched from the position
    // before it.
    unmakeMove(context);
    const int entryValue = storedValueToValue(getEntryValue(node.singularEntry->data), context.ply);
    // An entry value of 120 gives a bound of 80 and the window 79 to 80: if the others reach just
    // 75, the hash move is singular. The floor keeps the bound from dropping below the value of
    // being mated here.
    const int bound = std::max(entryValue - SINGULAR_MARGIN, VALUE_MATED + context.ply);
    PrincipalVariation unused;
    const int value = searchNode(
        context, {.alpha = bound - 1, .beta = bound, .depth = node.depth / 2, .excluded = node.hashMove}, unused);
    // Restores the position and the undo record, which getExtension goes on to read through its
    // references.
    tryMove(context, move);
    return value < bound;
}

}  // namespace

void initializeModuleSearch() {
    pvReductionTable = makeReductionTable(6);
    nonPvReductionTable = makeReductionTable(3);
}

bool isSingularCandidate(const Node& node, std::uint64_t entryData) {
    // The test for excluded stops a singular search from starting another at the same node. A node
    // 8 plies deep needs an entry of at least 5 plies.
    return node.depth >= (node.pvNode ? SINGULAR_PV_DEPTH : SINGULAR_DEPTH) && node.excluded == NO_MOVE &&
           node.hashMove != NO_MOVE && getEntryBound(entryData) == LOWER_BOUND &&
           std::abs(getEntryValue(entryData)) <= SINGULAR_VALUE_LIMIT &&
           fromStoredDepth(getEntryDepth(entryData)) >= node.depth - SINGULAR_ENTRY_SHORTFALL;
}

int getExtension(SearchContext& context, const Node& node, Move move) {
    // The node's move is already made, so it lies at ply - 1 and the move that led to the node at
    // ply - 2; ply must be at least 2.
    const UndoRecord& made = context.undoRecords[context.ply - 1];
    const UndoRecord& before = context.undoRecords[context.ply - 2];
    if (context.position.inCheck) return PLY;
    if (isVerification(node)) return 0;

    const int evasions = node.inCheck ? node.picker.moves.moveCount : 0;
    if (evasions == 1) return PLY;
    if (node.pvNode && isCommittal(context.position, node, made, before)) return PLY;
    // Placed after the cheap tests because it costs a whole search at half depth.
    if (node.singularEntry != nullptr && movesAreEqual(move, node.hashMove) && isSingular(context, node, move))
        return PLY;
    return (node.pvNode && evasions == 2) || isRecaptureOfPieces(made, before) ? HALF_PLY : 0;
}

int getLateMoveReduction(const SearchContext& context, const Node& node, Move move) {
    if (node.depth < REDUCTION_DEPTH || node.inCheck || isVerification(node) || *node.picker.stage == STAGE_KILLERS ||
        isPassedPawnTarget(getToSquare(move), getToSquare(move), context.position)) {
        return 0;
    }
    // An odd half ply is dropped, and both indexes stop at 63, the last row and column.
    const int plies = std::min(node.depth / PLY, 63);
    const int moves = std::min(node.movesSearched, 63);
    return node.pvNode ? pvReductionTable[plies][moves] : nonPvReductionTable[plies][moves];
}
