// Linked in place of the PGN writer, to show that the self-test notices one that writes nothing.
#include "frontend/pgn/pgn_writer.h"

std::string getMoveText(const MoveNode*, std::string_view) {
    return "";
}

std::string getPgnText(const PgnGame&) {
    return "";
}

void setGameFromVariation(const Position&, std::span<const std::uint16_t>, PgnGame&) {}
