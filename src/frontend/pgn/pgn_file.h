// A PGN file whose games are read one at a time, by number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/pgn/pgn_parser.h"

struct PgnFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream{nullptr, std::fclose};
    std::vector<std::int64_t> gameOffsets;  // of the '[' that opens each game, then of the end of the file
    std::int64_t numberOfGames = 0;
    char lineEnd = '\n';     // a carriage return where one alone ends most lines of the start, as old Macs wrote them
    bool holdsText = false;  // anything but white space
};

// Reads through the file once to find its games. False, with errno set, when it cannot be opened or read.
[[nodiscard]] bool openPgnFile(PgnFile& file, const char* path);

// The same for a file that the user has named. False after one line on standard error, also when it holds more than
// white space and yet no game.
[[nodiscard]] bool openPgnSource(PgnFile& file, const char* path);

// Games count from 1. Nothing, with errno set, when there is no such game or it cannot be read.
std::optional<std::string> readPgnGameText(PgnFile& file, std::int64_t number);

// Null in the same cases. An illegal or unreadable move is shown to the user and ends the program.
std::unique_ptr<PgnGame> getPgnGame(PgnFile& file, std::int64_t number, FenUse fenUse = FenUse::IF_SET_UP);
