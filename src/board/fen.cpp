/*
 * Converts between FEN text and the fields of a position. The readers share one view of the text,
 * and each shortens it from the front, so they must run in the order of the fields. They write
 * straight into the position, which is therefore partly overwritten when reading fails. The strict
 * and the lenient entry point differ in what they ask of the counters and in the default move
 * number, and the strict one also refuses bytes outside ASCII.
 */
#include "board/fen.h"

#include <algorithm>
#include <optional>

#include "common/text.h"

namespace {

constexpr std::string_view CASTLING_LETTERS = "KQkq";  // in the order of the bits of the rights

// Each reader takes its field off the front of the text.

void skipSpaces(std::string_view& text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
}

std::string_view takeUntilSpace(std::string_view& text) {
    const std::string_view field = getPrefixUntil(text, " ");
    text.remove_prefix(field.size());
    return field;
}

// Goes from rank 8 down, with file as the next free column, which reaches 8 after a full rank. In
// \"4p4\" it goes 4, 5 and would reach 9, so the last digit is refused. A rank may stop short, its
// remaining squares staying empty from the reset, but rank 1 has to be reached.
bool readFenPlacement(std::string_view& text, Position& position) {
    position.board = {};
    int rank = RANK_8;
    int file = FILE_A;
    for (const char letter : takeUntilSpace(text)) {
        if (letter == '/' && rank > RANK_1) {
            --rank;
            file = FILE_A;
        } else if (letter >= '1' && letter <= '8' && file + (letter - '0') <= 8) {
            file += letter - '0';
        } else if (parsePieceLetter(letter) != NO_PIECE && file <= FILE_H) {
            position.board[makeSquare(file++, rank)] = parsePieceLetter(letter);
        } else {
            return false;
        }
    }
    return rank == RANK_1;
}

bool readActiveColor(std::string_view& text, Position& position) {
    if (!text.starts_with('w') && !text.starts_with('b')) return false;
    position.activeColor = text.front() == 'w' ? WHITE : BLACK;
    text.remove_prefix(1);
    return true;
}

bool readCastlingRights(std::string_view& text, Position& position) {
    position.castlingRights = 0;
    for (const char letter : takeUntilSpace(text)) {
        const std::size_t bit = CASTLING_LETTERS.find(letter);
        if (bit == std::string_view::npos && letter != '-') return false;
        // The bit is the letter's place in CASTLING_LETTERS, so \"Kq\" gives 1 | 8 = 9. A dash
        // clears the rights and also avoids a shift by npos.
        position.castlingRights = letter == '-' ? 0 : position.castlingRights | 1 << bit;
    }
    return true;
}

bool readEnPassantSquare(std::string_view& text, Position& position) {
    if (text.starts_with('-')) {
        position.enPassantSquare = NO_SQUARE;
        text.remove_prefix(1);
        return true;
    }
    // The length is tested before the two characters are read. Whether the rank suits the side to
    // move is not checked.
    if (text.size() < 2 || (text[1] != '3' && text[1] != '6')) return false;
    position.enPassantSquare = parseSquare(text[0], text[1]);
    text.remove_prefix(2);
    return position.enPassantSquare != NO_SQUARE;
}

bool readFirstFourFields(std::string_view& text, Position& position) {
    for (const auto readField : {readFenPlacement, readActiveColor, readCastlingRights, readEnPassantSquare}) {
        if (!readField(text, position)) return false;
        skipSpaces(text);
    }
    return true;
}

// False unless the clock is all digits and a space follows it; only then is the move number looked for.
bool readCounters(std::string_view text, Position& position, int defaultMoveNumber) {
    const std::string_view clock = takeUntilSpace(text);
    // takeUntilSpace leaves the space in place, so remaining text proves that one followed the
    // clock. An empty clock passes all_of but leaves no text, and so fails here.
    const bool wellFormed = std::ranges::all_of(clock, isDigit) && !text.empty();
    position.halfMoveClock = std::max(parseLeadingInt(clock).value_or(0), 0);
    position.moveNumber = (wellFormed ? parseLeadingInt(text) : std::nullopt).value_or(defaultMoveNumber);
    return wellFormed;
}

std::string getRankText(const Position& position, int rank) {
    std::string text;
    for (int file = FILE_A; file <= FILE_H; ++file) {
        const PieceCode piece = position.board[makeSquare(file, rank)];
        if (piece != NO_PIECE) {
            text += pieceLetters[piece];
        } else if (!text.empty() && isDigit(text.back())) {
            // Lengthens the current run of empty squares in place; eight files keep it a single
            // digit. A lone white pawn on the e-file gives \"4P3\".
            ++text.back();
        } else {
            text += '1';
        }
    }
    return text;
}

std::string getCastlingText(int castlingRights) {
    std::string text;
    for (std::size_t bit = 0; bit < CASTLING_LETTERS.size(); ++bit) {
        if ((castlingRights >> bit & 1) != 0) text += CASTLING_LETTERS[bit];
    }
    return text.empty() ? "-" : text;
}

}  // namespace

bool readFen(std::string_view text, Position& position) {
    // The bytes are taken as unsigned, since a signed char would make those from 128 up negative
    // and let them pass.
    const bool ascii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 128; });
    return ascii && readFirstFourFields(text, position) && readCounters(text, position, 0);
}

bool readFenLeniently(std::string_view text, Position& position) {
    if (!readFirstFourFields(text, position)) return false;
    readCounters(text, position, 1);
    return true;
}

std::string getFen(const Position& position) {
    std::string placement = getRankText(position, RANK_8);
    for (int rank = RANK_7; rank >= RANK_1; --rank) (placement += '/') += getRankText(position, rank);
    const std::string enPassant = position.enPassantSquare == NO_SQUARE ? "-" : squareToText(position.enPassantSquare);
    return formatText("%s %c %s %s %i %i", placement.c_str(), position.activeColor == WHITE ? 'w' : 'b',
                      getCastlingText(position.castlingRights).c_str(), enPassant.c_str(), position.halfMoveClock,
                      position.moveNumber);
}
