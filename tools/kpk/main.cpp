// Solves the king-and-pawn endings and writes the engine's table of them to the file named by the argument.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "evaluation/kpk_bitbase.h"
#include "kpk/solver.h"

namespace {

using Table = std::vector<std::uint8_t>;

Man pawnOn(Square square) {
    return square == KPK_NO_PAWN ? Man{} : Man{PAWN, square};
}

// A missing man is returned untouched, so that it stays equal to Man{} and does not move from A1
// to A8.
Man flipRank(const Man& man) {
    return man.kind == NO_PIECE ? man : Man{man.kind, relativeSquare(BLACK, man.square)};
}

// Whether white, to move, loses: the solver knows that as a win for white with the colours exchanged.
bool isLost(const Arrangement& arrangement, Square blackKing) {
    // A black king on e8 becomes the white king on e1. White was to move, so the question is put
    // with black to move, about the square where the old white king now stands.
    const Arrangement exchanged{relativeSquare(BLACK, blackKing),
                                {flipRank(arrangement.man[BLACK]), flipRank(arrangement.man[WHITE])}};
    return testSquare(whereWhiteWins(exchanged, BLACK), relativeSquare(BLACK, arrangement.whiteKing));
}

// With white to move. Illegal placements are never probed, and read as draws.
KpkEntry getEntry(const Arrangement& arrangement, Square blackKing) {
    // Comes first because the solver's answers are asked for legal squares only. Two pawns on one
    // square end here as well.
    if (!testSquare(whereLegal(arrangement, WHITE), blackKing)) return KPK_DRAW;
    const bool bareKings = arrangement.man[WHITE].kind == NO_PIECE && arrangement.man[BLACK].kind == NO_PIECE;
    if (bareKings || testSquare(whereWhiteWins(arrangement, WHITE), blackKing)) return KPK_WIN;
    return isLost(arrangement, blackKing) ? KPK_LOSS : KPK_DRAW;
}

void addEntriesForPawns(Table& table, Square whitePawn, Square blackPawn) {
    // Mirroring a position from left to right does not change its result, so half of the white
    // king's squares are enough.
    constexpr Bitboard QUEEN_SIDE = fileMask(FILE_A) | fileMask(FILE_B) | fileMask(FILE_C) | fileMask(FILE_D);
    for (const Square whiteKing : lowestFirst(QUEEN_SIDE)) {
        const Arrangement arrangement{whiteKing, {pawnOn(whitePawn), pawnOn(blackPawn)}};
        for (Square blackKing = A1; blackKing <= H8; ++blackKing) {
            const unsigned bit = combineKpkBitbaseIndex(whiteKing, blackKing, whitePawn, blackPawn);
            // The index counts bits: 14 means byte 1, shifted by 6. Entries are or-ed in, so the
            // table must start as zeros and each entry be written once.
            table[bit / 8] |= static_cast<std::uint8_t>(getEntry(arrangement, blackKing) << (bit % 8));
        }
    }
}

Table packTable() {
    Table table(KPK_BITBASE_BYTES);
    // KPK_NO_PAWN is included as the last value, for the endings in which a side has no pawn.
    for (Square whitePawn = A2; whitePawn <= KPK_NO_PAWN; ++whitePawn) {
        for (Square blackPawn = A2; blackPawn <= KPK_NO_PAWN; ++blackPawn) {
            addEntriesForPawns(table, whitePawn, blackPawn);
        }
    }
    return table;
}

bool writeTable(const Table& table, const char* path) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(table.data()), std::ssize(table));
    // Closing flushes the buffer, so a full disk shows up in the state that is returned.
    file.close();
    return file.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: generate_kpk FILE\n", stderr);
        return EXIT_FAILURE;
    }
    // The order matters: solving needs the attack tables, and packing reads the solver's results.
    initializeModuleBitboard();
    solveEndings();
    if (!writeTable(packTable(), argv[1])) {
        std::perror(argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
