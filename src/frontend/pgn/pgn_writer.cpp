/*
 * Renders a game record as PGN text and makes a record of a principal variation. getLineText walks
 * the `next` links, appendMove writes each move, and appendAlternatives calls getLineText again
 * for the variations. getMoveText settles the layout once, before anything is written, and the
 * recursion passes it down unchanged.
 */
#include "frontend/pgn/pgn_writer.h"

#include <algorithm>

#include "board/fen.h"
#include "common/text.h"
#include "frontend/pgn/pgn_format.h"
#include "frontend/pgn/san.h"

namespace {

constexpr std::size_t PGN_WRAP_WIDTH = 79;
constexpr std::size_t MAX_VARIATION_MOVES = 8;

// How the alternatives to one move are set out. Both ways read back as the same tree.
enum class Layout {
    NESTED,        // e4 (d4 (c4))
    SIDE_BY_SIDE,  // e4 (d4) (c4)
};

// Nesting takes one level for each alternative, so a long chain of them would go deeper than can be read again.
bool canBeNested(const MoveNode* first, int levelsLeft) {
    for (const MoveNode* node = first; node != nullptr; node = node->next) {
        if (node->alternative == nullptr) continue;
        // A level is spent on an alternative, not on a next move. With one level left e4 (d4)
        // fits, but e4 (d4 (c4)) does not.
        if (levelsLeft == 0 || !canBeNested(node->alternative, levelsLeft - 1)) return false;
    }
    return true;
}

void appendMove(std::string& text, const MoveNode& node, bool resumesLine) {
    const bool byWhite = node.position.activeColor == WHITE;
    // Black's move needs its number at the start of a line or after a variation: 1. e4 (1. d4)
    // 1... e5.
    if (byWhite || resumesLine) text += formatText(byWhite ? " %d." : " %d...", node.position.moveNumber);
    text.append(" ").append(moveToSan(node.position, node.move));
    if (!node.glyphs.empty()) text.append(" ").append(node.glyphs);
    if (!node.comment.empty()) text.append(" {").append(node.comment).append("}");
}

std::string trimAndWrap(std::string_view text) {
    std::string wrapped(trimText(text));
    wrapText(wrapped, PGN_WRAP_WIDTH);
    return wrapped;
}

std::string getLineText(const MoveNode* first, Layout layout, bool isVariation);

void appendAlternatives(std::string& text, const MoveNode& node, Layout layout) {
    for (const MoveNode* other = node.alternative; other != nullptr; other = other->alternative) {
        text.append(" (").append(trimAndWrap(getLineText(other, layout, true))).append(")");
        // Nested, the variation just written starts with `other` and sets out the rest of the
        // chain itself.
        if (layout == Layout::NESTED) break;
    }
}

std::string getLineText(const MoveNode* first, Layout layout, bool isVariation) {
    std::string text;
    bool resumesLine = true;
    for (const MoveNode* node = first; node != nullptr; node = node->next) {
        appendMove(text, *node, resumesLine);
        // Side by side, the loop in appendAlternatives that called for this variation goes on to
        // the first move's alternatives, so writing them here too would double them.
        const bool leftToOuterLine = layout == Layout::SIDE_BY_SIDE && isVariation && node == first;
        resumesLine = node->alternative != nullptr && !leftToOuterLine;
        if (resumesLine) appendAlternatives(text, *node, layout);
    }
    return text;
}

}  // namespace

std::string getPgnHeader(const PgnGame& game) {
    std::string header;
    for (const PgnTag& tag : PGN_TAGS) {
        const std::string& value = game.*tag.value;
        if (!value.empty()) header.append("[").append(tag.name).append(" \"").append(value).append("\"]\n");
    }
    return header;
}

std::string getMoveText(const MoveNode* first, std::string_view result) {
    const Layout layout = canBeNested(first, MAX_VARIATION_DEPTH) ? Layout::NESTED : Layout::SIDE_BY_SIDE;
    return trimAndWrap(getLineText(first, layout, false).append(" ").append(result));
}

std::string getPgnText(const PgnGame& game) {
    // Behind the moves, the letters of a result such as "draw" would be taken for another move.
    const bool fitsMoveText = game.result.empty() || parseGameResult(game.result).has_value();
    // The header's last line has its own line end, so this one makes the blank line before the
    // moves. The Result tag keeps a text such as "draw", while the moves then end in "*".
    return getPgnHeader(game) + '\n' + getMoveText(game.firstMove, fitsMoveText ? game.result : "*");
}

void setGameFromVariation(const Position& root, std::span<const std::uint16_t> line, PgnGame& game) {
    resetPgnGame(game);
    game.fen = getFen(root);
    game.setUp = "1";
    // `first` must not be asked for more moves than the span holds, hence the minimum.
    for (const Move move : line.first(std::min(line.size(), MAX_VARIATION_MOVES))) {
        if (!appendMoveToGame(game, move)) break;
    }
}
