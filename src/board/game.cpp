/*
 * Keeps a game as linked nodes and rebuilds its current position from the last one. As each node
 * stores the position before its move, one playMove suffices and the game is not replayed.
 * Appending checks legality before it changes any link.
 */
#include "board/game.h"

#include "board/fen.h"
#include "board/legal_moves.h"
#include "board/make_move.h"

void resetPgnGame(PgnGame& game) {
    game.setUp.clear();
    game.fen.clear();
    game.moveText.clear();
    game.firstMove = game.lastMove = nullptr;
    game.nodes.clear();
}

MoveNode* newMoveNode(PgnGame& game, const Position& position, Move move, MoveNode* previous) {
    MoveNode& node = game.nodes.emplace_back();
    node.move = getShortMove(move);
    node.position = position;
    node.previous = previous;
    return &node;
}

std::string_view getStartFen(const PgnGame& game) {
    return game.setUp.empty() ? START_FEN : game.fen;
}

SetUpResult setPositionFromGame(Position& position, const PgnGame& game) {
    if (game.lastMove == nullptr) return setPositionFromFen(position, getStartFen(game));
    position = game.lastMove->position;
    playMove(position, game.lastMove->move);
    return SetUpResult::ACCEPTED;
}

SetUpResult setContextFromGame(BoardContext& context, const PgnGame& game) {
    Position position;
    const SetUpResult result = setPositionFromGame(position, game);
    if (result != SetUpResult::ACCEPTED) return result;

    setContextPosition(context, position);
    int index = GAME_HISTORY_LENGTH;
    for (const MoveNode* node = game.lastMove; node != nullptr && index > 0; node = node->previous) {
        // Fills the slots before the root backwards: after three moves, 99, 98 and 97 hold the
        // latest to the earliest position. Older ones beyond the hundred slots are dropped.
        context.hashKeyHistory[--index] = node->position.hashValue;
    }
    return result;
}

bool appendMoveToGame(PgnGame& game, Move move) {
    Position position;
    if (setPositionFromGame(position, game) != SetUpResult::ACCEPTED || !isLegalMove(position, move)) return false;

    MoveNode*& link = game.lastMove == nullptr ? game.firstMove : game.lastMove->next;
    // The link is written before lastMove advances, because it may lie in the old last node.
    // Growing the deque at its end leaves that node where it is.
    link = newMoveNode(game, position, move, game.lastMove);
    game.lastMove = link;
    return true;
}
