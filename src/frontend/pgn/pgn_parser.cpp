#include "frontend/pgn/pgn_parser.h"

#include <algorithm>
#include <vector>

#include "board/legal_moves.h"
#include "board/make_move.h"
#include "common/text.h"
#include "frontend/pgn/pgn_format.h"
#include "frontend/pgn/san.h"

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;
constexpr std::string_view MOVE_INITIALS = "KQRBNOabcdefgh";

// A value ends at the first quote that is followed, after any white space, by ']'. The offset of that quote.
std::size_t findValueEnd(std::string_view value) {
    for (std::size_t quote = value.find('"'); quote != NOT_FOUND; quote = value.find('"', quote + 1)) {
        const std::size_t next = value.find_first_not_of(WHITE_SPACE, quote + 1);
        if (next == NOT_FOUND) break;
        if (value[next] == ']') return quote;
    }
    return NOT_FOUND;
}

// Past the ']' that closes the tag pair opened at `bracket`, on its line or a later one: a pair may be broken between
// any of its parts and within its value. NOT_FOUND when nothing closes it.
std::size_t skipTagPair(std::string_view text, std::size_t bracket) {
    std::size_t close = text.find_first_of("\"]", bracket);
    if (close != NOT_FOUND && text[close] == '"') {
        const std::size_t valueEnd = findValueEnd(text.substr(close + 1));
        close = valueEnd == NOT_FOUND ? NOT_FOUND : text.find(']', close + 1 + valueEnd);
    }
    return close == NOT_FOUND ? NOT_FOUND : close + 1;
}

// The tags are the leading lines that begin with '[' or go on with a tag pair begun above, up to a blank line; a pair
// that nothing closes ends with its line. Escape lines, which begin with '%', may stand among them but are no part of
// the game, so the lines of tags alone go into `tagLines`. Returns where the tags end.
std::size_t readTagLines(std::string_view text, char lineEnd, std::string& tagLines) {
    std::size_t end = 0;
    // Of the last tag pair begun; NOT_FOUND once one is never closed, when no later pair with a value can be either, so
    // that the pairs are followed no further.
    std::size_t pairEnd = 0;
    while (end < text.size()) {
        const std::size_t next = std::min(text.find(lineEnd, end), text.size());
        const std::string_view line = trimText(text.substr(end, next - end));
        if (line.empty()) break;
        if ((end < pairEnd && pairEnd != NOT_FOUND) || line.starts_with('[')) {
            tagLines.append(line) += '\n';
            const std::string_view upToLineEnd = text.substr(0, next);
            for (std::size_t bracket = upToLineEnd.find('[', std::max(end, pairEnd)); bracket != NOT_FOUND;
                 bracket = upToLineEnd.find('[', pairEnd)) {
                pairEnd = skipTagPair(text, bracket);
            }
        } else if (!line.starts_with('%')) {
            break;
        }
        end = next + 1;
    }
    return std::min(end, text.size());
}

// The text behind the name of the tag. The name must be whole, or White would be found in WhiteElo.
std::string_view findTag(std::string_view tags, std::string_view name) {
    for (std::size_t bracket; (bracket = tags.find('[')) != NOT_FOUND;) {
        tags.remove_prefix(bracket + 1);
        if (!tags.starts_with(name)) continue;
        const std::string_view rest = tags.substr(name.size());
        if (!rest.empty() && (isWhiteSpace(rest.front()) || rest.front() == '"')) return rest;
    }
    return {};
}

std::string_view getPgnTagValue(std::string_view tags, std::string_view name) {
    std::string_view value = findTag(tags, name);
    const std::size_t quote = value.find('"');
    if (quote == NOT_FOUND) return {};
    value.remove_prefix(quote + 1);
    const std::size_t end = findValueEnd(value);
    return end == NOT_FOUND ? std::string_view() : value.substr(0, std::min(end, PGN_TAG_LENGTH));
}

// To the game record any SetUp tag at all means that the game starts from its FEN.
void settleSetUpTag(PgnGame& game, FenUse fenUse) {
    if (game.fen.empty() && (fenUse == FenUse::ALWAYS || game.setUp == "0")) game.setUp.clear();
    if (!game.fen.empty() && fenUse == FenUse::ALWAYS) game.setUp = '1';
}

// The main line or a variation, as far as it has been read.
struct Line {
    Position position;           // after its last move
    MoveNode** link = nullptr;   // where its next move is attached
    MoveNode* before = nullptr;  // the move that leads up to it
    MoveNode* last = nullptr;
    MoveNode* lastAlternative = nullptr;  // of `last`, or `last` itself: spares a walk along a long chain
    std::size_t earlyParentheses = 0;     // opened before its first move, when there was nothing to vary
};

struct MoveTextParser {
    PgnGame& game;
    char lineEnd;
    std::string_view text;    // what is left to read
    std::vector<Line> lines;  // the main line, then the variations that are open
};

// Takes the first character off the text, and those after it up to one that ends the token.
std::string_view takeToken(std::string_view& text, auto endsToken) {
    const std::string_view token(text.begin(), std::find_if(text.begin() + 1, text.end(), endsToken));
    text.remove_prefix(token.size());
    return token;
}

void readComment(std::string_view& text, MoveNode* node) {
    const std::string_view comment = takeToken(text, [](char character) { return character == '}'; }).substr(1);
    if (node != nullptr) node->comment = comment;
}

void readGlyph(std::string_view& text, MoveNode* node) {
    const std::string_view glyph = takeToken(text, [](char character) { return !isDigit(character); });
    if (node == nullptr) return;
    if (!node->glyphs.empty()) node->glyphs += ' ';
    node->glyphs += glyph;
}

// No white space need stand between a move and its annotations.
constexpr bool endsMoveToken(char character) {
    return isWhiteSpace(character) || character == ')' || character == '(' || character == '{' || character == '$' ||
           character == ';';
}

// To the innermost line. False when it is illegal there.
bool addMove(MoveTextParser& parser, Move move) {
    Line& line = parser.lines.back();
    if (!isLegalMove(line.position, move)) return false;

    MoveNode* node = newMoveNode(parser.game, line.position, move, line.last != nullptr ? line.last : line.before);
    *line.link = line.last = line.lastAlternative = node;
    line.link = &node->next;
    if (parser.lines.size() == 1) parser.game.lastMove = node;
    playMove(line.position, move);
    return true;
}

std::optional<PgnError> readMove(MoveTextParser& parser) {
    const Position& position = parser.lines.back().position;
    const std::string_view textFromMove = parser.text;
    const Move move = sanToMove(takeToken(parser.text, endsMoveToken), position);
    if (!addMove(parser, move)) return PgnError{textFromMove, move, position};
    return std::nullopt;
}

// Move numbers and results are skipped. So is castling with zeros where it is illegal: "0-0" also ends a forfeit.
void readDigits(MoveTextParser& parser) {
    const Position& position = parser.lines.back().position;
    const std::string_view token =
        takeToken(parser.text, [](char character) { return !isDigit(character) && character != '-'; });
    if (token == "0-0") addMove(parser, sanToMove("O-O", position));
    if (token == "0-0-0") addMove(parser, sanToMove("O-O-O", position));
}

std::optional<PgnError> openVariation(MoveTextParser& parser) {
    Line& line = parser.lines.back();
    if (parser.lines.size() > MAX_VARIATION_DEPTH) return PgnError{parser.text, NO_MOVE, line.position};

    parser.text.remove_prefix(1);
    if (line.last == nullptr) {
        line.earlyParentheses += 1;
        return std::nullopt;
    }
    while (line.lastAlternative->alternative != nullptr) line.lastAlternative = line.lastAlternative->alternative;
    parser.lines.push_back(
        {.position = line.last->position, .link = &line.lastAlternative->alternative, .before = line.last->previous});
    return std::nullopt;
}

// Ends the innermost line, be it the main line, unless the parenthesis merely closes an empty pair.
void closeVariation(MoveTextParser& parser) {
    Line& line = parser.lines.back();
    parser.text.remove_prefix(1);
    if (line.last == nullptr && line.earlyParentheses > 0) {
        line.earlyParentheses -= 1;
    } else {
        parser.lines.pop_back();
    }
}

// Only white space stands before the rest of the text on its line. The move text starts a line.
bool startsLine(const MoveTextParser& parser) {
    const std::string& moveText = parser.game.moveText;
    const std::string_view read = std::string_view(moveText).substr(0, moveText.size() - parser.text.size());
    const std::size_t lastText = read.find_last_not_of(WHITE_SPACE);
    return lastText == NOT_FOUND || read.find(parser.lineEnd, lastText) != NOT_FOUND;
}

// For a comment after ';', and for an escape line, which begins with '%' and is no part of the game.
void skipRestOfLine(MoveTextParser& parser) {
    parser.text.remove_prefix(getPrefixUntil(parser.text, {&parser.lineEnd, 1}).size());
}

std::optional<PgnError> readToken(MoveTextParser& parser) {
    switch (parser.text.front()) {
        case ';': skipRestOfLine(parser); break;
        case '%':
            if (startsLine(parser)) {
                skipRestOfLine(parser);
            } else {
                parser.text.remove_prefix(1);
            }
            break;
        case '{': readComment(parser.text, parser.lines.back().last); break;
        case '$': readGlyph(parser.text, parser.lines.back().last); break;
        case '(': return openVariation(parser);
        case ')': closeVariation(parser); break;
        default:
            if (MOVE_INITIALS.find(parser.text.front()) != NOT_FOUND) return readMove(parser);
            if (isDigit(parser.text.front())) {
                readDigits(parser);
            } else {
                parser.text.remove_prefix(1);
            }
    }
    return std::nullopt;
}

std::optional<PgnError> parseMoveText(PgnGame& game, const Position& start, char lineEnd) {
    MoveTextParser parser{game, lineEnd, game.moveText, {{.position = start, .link = &game.firstMove}}};
    while (!parser.text.empty() && !parser.lines.empty()) {
        if (std::optional<PgnError> error = readToken(parser)) return error;
    }
    return std::nullopt;
}

}  // namespace

bool holdsTag(std::string_view text) {
    return std::ranges::any_of(PGN_TAGS, [&](const PgnTag& tag) { return !findTag(text, tag.name).empty(); });
}

std::optional<PgnError> parsePgnGame(std::string_view text, PgnGame& game, FenUse fenUse, char lineEnd) {
    resetPgnGame(game);
    std::string tagLines;
    const std::size_t tagsEnd = readTagLines(text, lineEnd, tagLines);
    for (const PgnTag& tag : PGN_TAGS) game.*tag.value = getPgnTagValue(tagLines, tag.name);
    settleSetUpTag(game, fenUse);
    game.moveText = trimText(text.substr(tagsEnd));

    Position start;
    if (setPositionFromGame(start, game) != SetUpResult::ACCEPTED) return std::nullopt;
    return parseMoveText(game, start, lineEnd);
}
