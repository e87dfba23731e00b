/*
 * Hands out moves in stages, so that a search which stops early never pays for the later ones. An
 * initializer resets the picker and points it at a constant table of stages; enterNextStage then
 * steps along the table and refills the list. The hash move and killers are remembered when handed
 * out, so that later generators can leave them out. The picker keeps pointers to the position,
 * history and killers, which must outlive it, and the position must stand as it did at the start
 * whenever a stage is entered.
 */
#include "board/move_picker.h"

#include "board/legal_moves.h"
#include "board/move_generator.h"

namespace {

// Each table starts with the hash move, because that stage is current from initialization on, and
// closes with STAGE_END. Captures must precede quiet moves, checks and bad captures, which use
// what the capture stage stores.
constexpr std::array FULL_WIDTH_STAGES = {STAGE_HASH_MOVE,   STAGE_CAPTURES,     STAGE_KILLERS,
                                          STAGE_QUIET_MOVES, STAGE_BAD_CAPTURES, STAGE_END};
constexpr std::array EVASION_STAGES = {STAGE_HASH_MOVE, STAGE_EVASIONS, STAGE_END};
constexpr std::array FIRST_QUIESCENCE_STAGES = {STAGE_HASH_MOVE, STAGE_CAPTURES, STAGE_SAFE_CHECKS, STAGE_END};
constexpr std::array DEEP_QUIESCENCE_STAGES = {STAGE_HASH_MOVE, STAGE_CAPTURES, STAGE_END};
constexpr std::array FUTILITY_STAGES = {
    STAGE_HASH_MOVE, STAGE_CAPTURES, STAGE_KILLERS, STAGE_CHECKS, STAGE_PAWN_PUSHES_TO_SEVENTH, STAGE_END};
constexpr std::array MATING_STAGES = {STAGE_HASH_MOVE, STAGE_CAPTURES, STAGE_BAD_CAPTURES, STAGE_CHECKS, STAGE_END};

void initializePicker(MovePicker& picker, const Position& position, const HistoryTable& history,
                      const PickerStage* stages) {
    picker.position = &position;
    picker.killerMoves = &NO_KILLERS;
    picker.historyTable = &history;
    picker.stage = stages;
    picker.hashMove = NO_MOVE;
    picker.nextIndex = 0;
    picker.earlyMoveCount = 0;
    picker.earlyOrigins = 0;
    // Resetting the counts is enough; the old moves behind them are not read.
    picker.moves.moveCount = 0;
    picker.badCaptures.moveCount = 0;
}

// Puts the move into the current list and notes it for the later stages. There are at most three
// such moves: the hash move and one pair of killers.
void handOutEarly(MovePicker& picker, Move move) {
    appendMove(picker.moves, move);
    picker.earlyMoves[picker.earlyMoveCount++] = move;
    picker.earlyOrigins |= squareBit(getFromSquare(move));
}

// Among evasions the hash move is sorted to the front instead of getting a stage of its own.
void setHashMoveAndKillers(MovePicker& picker, Move hashMove, const KillerMoves& killers) {
    picker.killerMoves = &killers;
    picker.hashMove = hashMove;
    // In check nothing is handed out early, so the first stage is empty and no evasion is masked.
    if (!picker.position->inCheck && hashMove != NO_MOVE) handOutEarly(picker, hashMove);
}

void tryKiller(MovePicker& picker, int slot) {
    const Position& position = *picker.position;
    Move killer = (*picker.killerMoves)[slot];
    // A stored killer carries in its value the code of the man that played it, so it is refused
    // when another man now stands on its origin. The full test of its path comes last.
    if (position.board[getFromSquare(killer)] == getMoveValue(killer) && isQuietMove(killer, position) &&
        !movesAreEqual(killer, picker.hashMove) && isMovePseudoLegal(position, killer)) {
        // Once the man has been compared, the value can become a sort value: 4 for slot 0 down to
        // 1 for slot 3.
        setMoveValue(killer, 4 - slot);
        handOutEarly(picker, killer);
    }
}

// The killers of the previous turn stand in only when neither of the ply's own can be played.
void generateKillers(MovePicker& picker) {
    for (int slot = 0; slot < 4 && picker.moves.moveCount == 0; slot += 2) {
        tryKiller(picker, slot);
        tryKiller(picker, slot + 1);
    }
}

}  // namespace

void initializeSearchPicker(MovePicker& picker, const Position& position, const KillerMoves& killers,
                            const HistoryTable& history, Move hashMove) {
    initializePicker(picker, position, history, position.inCheck ? EVASION_STAGES.data() : FULL_WIDTH_STAGES.data());
    setHashMoveAndKillers(picker, hashMove, killers);
}

void initializeCaptureCheckPicker(MovePicker& picker, const Position& position, const KillerMoves& killers,
                                  const HistoryTable& history, Move hashMove) {
    initializePicker(picker, position, history, position.inCheck ? EVASION_STAGES.data() : FUTILITY_STAGES.data());
    setHashMoveAndKillers(picker, hashMove, killers);
}

void initializeQuiescencePicker(MovePicker& picker, const Position& position, const HistoryTable& history, int depth) {
    // Quiet checks are tried only from depth 0 upwards; below that, captures alone remain. A side
    // in check gets evasions at any depth.
    const PickerStage* stages = depth >= 0 ? FIRST_QUIESCENCE_STAGES.data() : DEEP_QUIESCENCE_STAGES.data();
    initializePicker(picker, position, history, position.inCheck ? EVASION_STAGES.data() : stages);
}

void initializePlainPicker(MovePicker& picker, const Position& position, const HistoryTable& history) {
    // The full-width table serves even in check, so the list may hold moves that leave the king
    // attacked; generateLegalMoves filters them. Without hash move and killers those two stages
    // stay empty.
    initializePicker(picker, position, history, FULL_WIDTH_STAGES.data());
}

void initializeCheckPicker(MovePicker& picker, const Position& position, const HistoryTable& history) {
    initializePicker(picker, position, history, MATING_STAGES.data());
}

void enterNextStage(MovePicker& picker) {
    // Only the list is emptied. `earlyMoves`, `pieceTargets` and `badCaptures` have to last from
    // one stage to the next.
    picker.moves.moveCount = 0;
    picker.nextIndex = 0;
    // The pointer advances before it is read, so this must not be called again once STAGE_END is
    // reached.
    switch (*++picker.stage) {
        case STAGE_CAPTURES: generateCaptures(picker); break;
        case STAGE_KILLERS: generateKillers(picker); break;
        case STAGE_QUIET_MOVES: generateQuietMoves(picker); break;
        case STAGE_EVASIONS: generateEvasions(picker); break;
        case STAGE_CHECKS: generateQuietChecks(picker, true); break;
        case STAGE_SAFE_CHECKS: generateQuietChecks(picker, false); break;
        case STAGE_PAWN_PUSHES_TO_SEVENTH: generatePawnPushesToSeventh(picker); break;
        case STAGE_BAD_CAPTURES:
            // Appended rather than inserted, so the moves keep the order in which they were set
            // aside.
            for (const Move move : picker.badCaptures) appendMove(picker.moves, move);
            break;
        case STAGE_HASH_MOVE:
        case STAGE_END: break;
    }
}
