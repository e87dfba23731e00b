/*
 * Splits a command line into words without copying: each view returned points into the caller's
 * text. Keyword search is built on getToken, and the text and number lookups are built on that
 * search.
 */
#include "frontend/uci/words.h"

#include <algorithm>

#include "common/text.h"

std::string_view getToken(std::string_view& text) {
    // Without the minimum, a text of nothing but white space would give npos instead of its own
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    const std::string_view word = getPrefixUntil(text, WHITE_SPACE);
    text.remove_prefix(word.size());
    return word;
}

std::size_t findKeyword(std::string_view text, std::string_view keyword) {
    for (std::string_view rest = text; !rest.empty();) {
        // The rest now starts behind the word: in " Hash value 64", 14 - 3 - 5 puts "value" at 6.
        if (getToken(rest) == keyword) return text.size() - rest.size() - keyword.size();
    }
    return std::string_view::npos;
}

std::optional<std::string_view> getTextAfterKeyword(std::string_view text, std::string_view keyword) {
    const std::size_t start = findKeyword(text, keyword);
    if (start == std::string_view::npos) return std::nullopt;
    return text.substr(start + keyword.size());
}

std::optional<std::int64_t> getIntegerAfterKeyword(std::string_view text, std::string_view keyword) {
    const auto rest = getTextAfterKeyword(text, keyword);
    if (!rest) return std::nullopt;
    return parseLeadingLong(*rest).value_or(0);
}

Move parseUciMove(std::string_view word) {
    if (word.size() < 4) return NO_MOVE;
    const Square from = parseSquare(word[0], word[1]);
    const Square to = parseSquare(word[2], word[3]);
    if (from == NO_SQUARE || to == NO_SQUARE) return NO_MOVE;

    // "e7e8q" names a queen; a king or pawn letter counts as no promotion.
    const PieceCode named = word.size() > 4 ? kindOf(parsePieceLetter(word[4])) : NO_PIECE;
    return getPackedMove(from, to, named == KING || named == PAWN ? NO_PIECE : named);
}
