// String tools, and the texts of squares, moves, scores, times and large numbers.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/talvek.h"

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// By PieceCode: the letter of diagrams and FEN, and the capital of move texts.
constexpr std::string_view pieceLetters = "*???KkRrNnBbPpQq";
constexpr std::string_view sanPieceLetters = "????KKRRNNBBPPQQ";

constexpr bool isWhiteSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatTextFromList(const char* format, std::va_list arguments);

std::string_view getPrefixUntil(std::string_view text, std::string_view stopCharacters);
std::string_view trimText(std::string_view text);

// Turns white space into newlines so that no line is wider than `width`, unless a single word is.
void wrapText(std::string& text, std::size_t width);

// The decimal number that the text starts with, after any white space and sign. Too large a number saturates.
std::optional<std::int64_t> parseLeadingLong(std::string_view text);
std::optional<int> parseLeadingInt(std::string_view text);

// NO_SQUARE unless the characters name a square of the board.
constexpr Square parseSquare(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return NO_SQUARE;
    return makeSquare(file - 'a', rank - '1');
}

// NO_PIECE unless the character is one of the twelve FEN letters.
constexpr PieceCode parsePieceLetter(char letter) {
    const std::size_t code = pieceLetters.find(letter, KING);
    return code == std::string_view::npos ? NO_PIECE : static_cast<PieceCode>(code);
}

std::string squareToText(Square square);             // e4
std::string moveToLongText(Move move);               // e7-e8=Q
std::string moveToCoordinateText(Move move);         // e7e8q
std::string valueToText(int value);                  // -1.50, #3, -#2
std::string formatTime(std::int64_t seconds);        // 01:02:05
std::string formatLongInteger(std::uint64_t value);  // 1,234,567

// Full moves until the mate of a score beyond VALUE_CP_LIMIT, whichever side gives it.
constexpr int movesUntilMate(int value) {
    return value > 0 ? (VALUE_MATE + 1 - value) / 2 : (value - VALUE_MATED) / 2;
}
