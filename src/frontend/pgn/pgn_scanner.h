// Follows PGN text byte by byte to tell where its lines begin and which are blank. Lines within braces do not count.
#pragma once

#include <algorithm>
#include <cstdint>

// In newlines since the last text.
constexpr int START_OF_LINE = 1;
constexpr int AFTER_BLANK_LINE = 2;

struct PgnScanner {
    int newlines = 0;
    std::int64_t openBraces = 0;
};

inline void scanByte(PgnScanner& scanner, char byte) {
    if (byte == '{') {
        scanner.openBraces += 1;
        scanner.newlines = 0;
    } else if (scanner.openBraces > 0) {
        if (byte == '}') scanner.openBraces -= 1;
    } else if (byte == '\n') {
        scanner.newlines = std::min(scanner.newlines + 1, AFTER_BLANK_LINE);
    } else if (byte != '\r' && byte != ' ') {
        scanner.newlines = 0;
    }
}
