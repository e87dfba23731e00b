// The record of a game: its PGN tags and a tree of moves, each of which keeps the position before it.
#pragma once

#include <deque>
#include <string>

#include "board/set_up.h"

constexpr std::size_t PGN_TAG_LENGTH = 255;  // characters; a longer value is cut

// A line is a chain of `next` links. The moves played instead of a node are a chain of `alternative` links, each
// heading a line of its own.
struct MoveNode {
    Move move = NO_MOVE;
    Position position;
    MoveNode* previous = nullptr;
    MoveNode* next = nullptr;
    MoveNode* alternative = nullptr;
    std::string comment;
    std::string glyphs;  // separated by blanks
};

struct PgnGame {
    std::string event, site, date, round, white, black, result;
    std::string setUp, fen;  // the game starts from `fen` unless `setUp` is empty
    std::string whiteTitle, blackTitle, whiteElo, blackElo, eco, nic, timeControl, termination;

    std::string moveText;
    MoveNode* firstMove = nullptr;  // of the main line
    MoveNode* lastMove = nullptr;
    // Owns the nodes of all lines, so that freeing a deep tree needs no recursion.
    std::deque<MoveNode> nodes;

    PgnGame() = default;
    PgnGame(const PgnGame&) = delete;  // the links would point into the original
    PgnGame& operator=(const PgnGame&) = delete;
};

// Drops the moves and the start position; the other tags stay.
void resetPgnGame(PgnGame& game);

// A node of the game that nothing links to yet.
MoveNode* newMoveNode(PgnGame& game, const Position& position, Move move, MoveNode* previous);

std::string_view getStartFen(const PgnGame& game);

// The position after the last move of the main line.
[[nodiscard]] SetUpResult setPositionFromGame(Position& position, const PgnGame& game);

// The same as the root of a context, with the game's earlier positions as its past.
[[nodiscard]] SetUpResult setContextFromGame(BoardContext& context, const PgnGame& game);

// False, and the game unchanged, when the move is illegal or the game's start position is refused.
[[nodiscard]] bool appendMoveToGame(PgnGame& game, Move move);
