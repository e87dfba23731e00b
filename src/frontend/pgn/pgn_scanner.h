// Follows PGN text byte by byte to tell where its lines begin and which are blank. Lines within braces do not count.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/text.h"

// In line ends since the last text.
constexpr int START_OF_LINE = 1;
constexpr int AFTER_BLANK_LINE = 2;

struct PgnScanner {
    char lineEnd = '\n';  // any other white space belongs to its line, so that CR LF ends one and tabs leave it blank
    int lineEnds = 0;
    std::int64_t openBraces = 0;
    bool inEscapeLine = false;  // one that begins with '%' outside braces, and is no part of any game
};

inline void scanByte(PgnScanner& scanner, char byte) {
    if (scanner.inEscapeLine) {
        // The line goes with its end, so that the lines around it count as if it were not there.
        scanner.inEscapeLine = byte != scanner.lineEnd;
    } else if (byte == '{') {
        scanner.openBraces += 1;
        scanner.lineEnds = 0;
    } else if (scanner.openBraces > 0) {
        if (byte == '}') scanner.openBraces -= 1;
    } else if (byte == scanner.lineEnd) {
        scanner.lineEnds = std::min(scanner.lineEnds + 1, AFTER_BLANK_LINE);
    } else if (byte == '%' && scanner.lineEnds >= START_OF_LINE) {
        scanner.inEscapeLine = true;
    } else if (!isWhiteSpace(byte)) {
        scanner.lineEnds = 0;
    }
}
