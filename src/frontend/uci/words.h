// Finding words and numbers in a UCI command line.
#pragma once

#include <optional>
#include <string_view>

#include "common/talvek.h"

// Takes the next word off the front of the text; empty when there is none.
std::string_view getToken(std::string_view& text);

// Where the keyword first stands as a whole word, or npos.
std::size_t findKeyword(std::string_view text, std::string_view keyword);

inline bool hasKeyword(std::string_view text, std::string_view keyword) {
    return findKeyword(text, keyword) != std::string_view::npos;
}

// The rest of the text; nothing when the keyword is missing.
std::optional<std::string_view> getTextAfterKeyword(std::string_view text, std::string_view keyword);

// Nothing when the keyword is missing, and 0 when no number follows it.
std::optional<std::int64_t> getIntegerAfterKeyword(std::string_view text, std::string_view keyword);

// NO_MOVE unless the word starts with two squares of the board.
Move parseUciMove(std::string_view word);
