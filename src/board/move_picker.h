// Hands out the pseudo-legal moves of a node in the order to search them, generating each group only when the
// previous one is used up, so that an early cut-off saves the rest.
#pragma once

#include <array>

#include "board/context.h"
#include "board/exchange.h"
#include "board/history_index.h"
#include "board/move_list.h"

enum PickerStage {
    STAGE_HASH_MOVE,
    STAGE_CAPTURES,     // with queen promotions; losing ones are deferred
    STAGE_SAFE_CHECKS,  // quiet checks that lose nothing
    STAGE_KILLERS,
    STAGE_QUIET_MOVES,
    STAGE_BAD_CAPTURES,  // under-promotions, then the deferred captures
    STAGE_EVASIONS,
    STAGE_CHECKS,
    STAGE_PAWN_PUSHES_TO_SEVENTH,
    STAGE_END,
};

struct PieceTargets {
    Square square;
    Bitboard targets;
};

// Set up by one of the functions below. The position must be the same at every call of getNextMove.
struct MovePicker {
    const Position* position;
    const KillerMoves* killerMoves;
    const HistoryTable* historyTable;
    const PickerStage* stage;  // the current one, within its list of stages
    Move hashMove;
    int nextIndex;

    // The hash move and the killers that were handed out, which later stages leave out, and their from-squares.
    std::array<Move, 3> earlyMoves;
    int earlyMoveCount;
    Bitboard earlyOrigins;

    // The reach of each piece and then of the king, noted by the capture stage for the stages after it.
    std::array<PieceTargets, 16> pieceTargets;
    int pieceTargetCount;

    MoveList moves;  // of the current stage
    MoveList badCaptures;
};

// A hash move is NO_MOVE or pseudo-legal. In check, the first three give the evasions.

// Every move.
void initializeSearchPicker(MovePicker& picker, const Position& position, const KillerMoves& killers,
                            const HistoryTable& history, Move hashMove);

// The hash move, good captures, killers, checks and pawn pushes to the seventh rank.
void initializeCaptureCheckPicker(MovePicker& picker, const Position& position, const KillerMoves& killers,
                                  const HistoryTable& history, Move hashMove);

// Good captures and, at a depth of 0, safe checks.
void initializeQuiescencePicker(MovePicker& picker, const Position& position, const HistoryTable& history, int depth);

// Every move in the order of a side that is not in check, whether or not it is.
void initializePlainPicker(MovePicker& picker, const Position& position, const HistoryTable& history);

// Captures, promotions and checks: every move that can mate, some of them twice.
void initializeCheckPicker(MovePicker& picker, const Position& position, const HistoryTable& history);

// Replaces the picker's moves by those of the next stage.
void enterNextStage(MovePicker& picker);

constexpr bool stageAvoidsLosses(PickerStage stage) {
    return stage == STAGE_CAPTURES || stage == STAGE_SAFE_CHECKS;
}

// The next move with its sort value, or NO_MOVE, after which the picker must not be asked again.
inline Move getNextMove(MovePicker& picker) {
    while (true) {
        while (picker.nextIndex < picker.moves.moveCount) {
            const Move move = picker.moves.moves[picker.nextIndex++];
            if (!stageAvoidsLosses(*picker.stage) || !losesMaterial(*picker.position, move)) return move;
            appendMove(picker.badCaptures, move);
        }
        if (picker.stage[1] == STAGE_END) return NO_MOVE;
        enterNextStage(picker);
    }
}
