/*
 * Turns board and number values into text and reads numbers back out of text. Scores and times go
 * through the variadic formatter, which passes its arguments on to the list version. The view
 * helpers copy nothing, so their results last only as long as the caller's characters.
 */
#include "common/text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string formatTextFromList(const char* format, std::va_list arguments) {
    std::va_list measured;
    // Formatting uses up a va_list, so the measuring pass gets a copy and the original is left for
    // the writing pass.
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextFromList(format, arguments);
    va_end(arguments);
    return text;
}

std::string_view getPrefixUntil(std::string_view text, std::string_view stopCharacters) {
    return text.substr(0, text.find_first_of(stopCharacters));
}

std::string_view trimText(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

void wrapText(std::string& text, std::size_t width) {
    for (std::size_t line = 0; text.size() - line > width;) {
        // The search includes position line + width, because a gap there still ends a line of
        // exactly `width` characters: with width 6, "aaa bb cc" breaks at index 6.
        std::size_t gap = text.find_last_of(WHITE_SPACE, line + width);
        // A gap before `line` belongs to an earlier line, so the word here is too long; it stays
        // whole and the break comes after it.
        if (gap == std::string::npos || gap < line) gap = text.find_first_of(WHITE_SPACE, line);
        if (gap == std::string::npos) return;
        text[gap] = '\n';
        line = gap + 1;
    }
}

std::optional<std::int64_t> parseLeadingLong(std::string_view text) {
    text = trimText(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !isDigit(text.front())) return std::nullopt;

    constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();
    std::int64_t number = 0;
    for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1)) {
        const int digit = text.front() - '0';
        // Tests before multiplying, so nothing overflows: after 922337203685477580 a 7 still fits,
        // while an 8 gives LARGEST. From there, further digits change nothing.
        number = number > (LARGEST - digit) / 10 ? LARGEST : number * 10 + digit;
    }
    return negative ? -number : number;
}

std::optional<int> parseLeadingInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const std::optional<std::int64_t> number = parseLeadingLong(text);
    if (!number) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
}

std::string squareToText(Square square) {
    return {static_cast<char>('a' + fileOf(square)), static_cast<char>('1' + rankOf(square))};
}

std::string moveToLongText(Move move) {
    std::string text = squareToText(getFromSquare(move)) + '-' + squareToText(getToSquare(move));
    if (getNewPiece(move) != NO_PIECE) text += {'=', sanPieceLetters[getNewPiece(move)]};
    return text;
}

std::string moveToCoordinateText(Move move) {
    std::string text = squareToText(getFromSquare(move)) + squareToText(getToSquare(move));
    // Setting the colour bit picks the small letter, for a white promotion too.
    if (getNewPiece(move) != NO_PIECE) text += pieceLetters[getNewPiece(move) | BLACK];
    return text;
}

std::string valueToText(int value) {
    if (std::abs(value) <= VALUE_CP_LIMIT) return formatText("%.2f", value / 100.0);
    return formatText("%s#%d", value < 0 ? "-" : "", movesUntilMate(value));
}

std::string formatTime(std::int64_t seconds) {
    return formatText("%02" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

std::string formatLongInteger(std::uint64_t value) {
    std::string text = std::to_string(value);
    // Works from the right, so an insertion never shifts a place still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. Stopping at three digits avoids a leading comma.
    for (std::size_t group = text.size(); group > 3; group -= 3) text.insert(group - 3, 1, ',');
    return text;
}
