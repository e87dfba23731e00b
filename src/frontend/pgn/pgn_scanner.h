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
};

inline void scanByte(PgnScanner& scanner, char byte) {
    if (byte == '{') {
        scanner.openBraces += 1;
        scanner.lineEnds = 0;
    } else if (scanner.openBraces > 0) {
        if (byte == '}') scanner.openBraces -= 1;
    } else if (byte == scanner.lineEnd) {
        scanner.lineEnds = std::min(scanner.lineEnds + 1, AFTER_BLANK_LINE);
    } else if (!isWhiteSpace(byte)) {
        scanner.lineEnds = 0;
    }
}
