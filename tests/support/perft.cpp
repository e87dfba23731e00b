/*
 * Counts leaves by making and taking back moves on one shared context.
 */
#include "support/perft.h"

#include "board/make_move.h"
#include "board/move_picker.h"

std::uint64_t perft(BoardContext& context, int depth) {
    if (depth <= 0) return 1;

    MovePicker picker;
    initializeSearchPicker(picker, context.position, NO_KILLERS, NO_HISTORY, NO_MOVE);
    saveUndoState(context);
    std::uint64_t leaves = 0;
    for (Move move; (move = getNextMove(picker)) != NO_MOVE;) {
        // A move that is refused adds no leaves but is taken back all the same.
        if (makeSearchMove(context, move)) leaves += perft(context, depth - 1);
        unmakeMove(context);
    }
    return leaves;
}
