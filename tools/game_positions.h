// Positions of real games with their static evaluations, as the tests keep them, for the tools to play from.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct GamePosition {
    std::string fen;
    int value = 0;  // in centipawns, for the side to move
};

inline std::vector<GamePosition> readGamePositions() {
    std::ifstream file(TEST_DATA_DIR "/evaluations.tsv");
    std::vector<GamePosition> positions;
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find('\t');
        positions.push_back({line.substr(0, tab), std::atoi(line.c_str() + tab + 1)});
    }
    return positions;
}
