// Reads the input as a FEN. Whatever set-up accepts must be safe to search, and yield a legal move if there is one.
#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/set_up.h"
#include "fuzz/target.h"
#include "search/mate_search.h"
#include "search/root_search.h"

namespace {

// A search must take back every move it made, so the position equals the root again. NO_MOVE is
// allowed only where the root has no legal move.
void requireLegalResult(const SearchContext& context) {
    const Position& root = context.rootPosition;
    require(context.position == root);
    require(context.bestMove == NO_MOVE ? generateLegalMoves(root).moveCount == 0
                                        : isLegalMove(root, context.bestMove));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ThreadTables tables;
    SearchContext start;
    // As an argument, beginInput is evaluated first and so starts the engine before the FEN is
    // read.
    if (setContextFromFen(start, beginInput(data, size)) != SetUpResult::ACCEPTED) return 0;
    Position reread;
    require(setPositionFromFen(reread, getFen(start.position)) == SetUpResult::ACCEPTED && reread == start.position);

    start.tables = &tables;
    start.eventCallback = [](SearchEvent, SearchContext&) {};
    start.limits = {.timeTarget = 1000, .timeMaximum = 50, .depth = 7, .nodes = 2000};
    resetTranspositionTable(*start.transpositionTable);

    SearchContext context = start;
    searchRoot(context, nullptr);
    requireLegalResult(context);

    // The contexts are copies, but both point to one table, which is emptied so that the mate
    // search does not meet entries of searchRoot.
    resetTranspositionTable(*start.transpositionTable);
    context = start;
    searchForMates(context, 1);
    requireLegalResult(context);
    return 0;
}
