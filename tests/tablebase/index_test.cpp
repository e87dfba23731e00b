/*
 * Checks the numbering of tablebase positions in three ways. The size of each table's range is
 * counted afresh and compared with the stored length, some positions are compared with fixed
 * indices, and a data file lists positions with the table, side and index they must lead to. Each
 * test sets up the index tables itself, so it can run alone.
 */
#include "tablebase/index.h"

#include <map>

#include "table_fixture.h"
#include "tablebase/placement.h"

namespace {

// Only their number matters to a placement total, so the men share their squares.
Men menOfLetters(std::string_view letters) {
    Men men{};
    for (const char letter : letters) {
        // Relies on the kinds being numbered from pawn to queen in the order of these letters.
        Bitboard& group = men[TB_PAWN + std::string_view("pnbrq").find(letter)];
        group = group << 1 | squareBit(A4);
    }
    return men;
}

std::uint64_t countPlacements(KingPairs pairs, const Men& men) {
    return getPlacement(pairs, {A1, C1}, men).radix;
}

std::uint64_t countWaysForPieces(const KindSet& set, int squares) {
    std::uint64_t ways = 1;
    // Each kind chooses among the squares that the kinds before it left free. Two knights and a
    // bishop on 60 squares give 1770 * 58 = 102660 ways.
    for (int kind = TB_KNIGHT; kind <= TB_QUEEN; squares -= set[kind++]) ways *= choose(squares, set[kind]);
    return ways;
}

std::uint64_t computeRange(std::string_view name, Color side) {
    // The last k is the black king: "knknbb" splits into "n" for White and "nbb" for Black.
    const std::size_t blackKing = name.rfind('k');
    const ByColor<std::string_view> letters = {name.substr(1, blackKing - 1), name.substr(blackKing + 1)};
    Men mover = menOfLetters(letters[side]);
    const Men other = menOfLetters(letters[opponent(side)]);
    const int moverPawns = countSetBits(mover[TB_PAWN]);
    const int otherPawns = countSetBits(other[TB_PAWN]);
    const KingPairs pairs = moverPawns + otherPawns > 0 ? KING_PAIRS_WITH_PAWNS : KING_PAIRS_PAWNLESS;
    // The 64 squares less the two kings, the mover's other men and the opponent's pawns are left
    // for the opponent's pieces.
    const int vacant = 62 - static_cast<int>(letters[side].size()) - otherPawns;

    const std::uint64_t pieces = countWaysForPieces(getKindSet(other), vacant);
    if (letters[side].empty()) return countPlacements(pairs, {other[TB_PAWN]}) * pieces;
    const std::uint64_t ordinary = countPlacements(pairs, mover) * pieces * choose(48 - moverPawns, otherPawns);
    if (moverPawns == 0 || otherPawns == 0) return ordinary;

    mover[TB_PAWN] = 0;
    // Positions with an en passant capture are counted on top. The two pawns stand side by side in
    // 14 ways, 7 pairs of neighbouring files either way round. The two squares behind the advanced
    // pawn must be empty, hence vacant - 2, and the other pawns share the remaining 48 - 4 = 44
    // squares.
    return ordinary + countPlacements(pairs, mover) * countWaysForPieces(getKindSet(other), vacant - 2) * 14 *
                          choose(44, moverPawns - 1) * choose(45 - moverPawns, otherPawns - 1);
}

}  // namespace

TEST(TableIndex, RangesMatchTheStoredLengthsOfAllSides) {
    initializeIndexTables();
    std::map<std::string, ByColor<int>> shortfalls;
    for (const auto& row : readCases("tables/shortfalls.txt", ' '))
        shortfalls[row[0]] = {std::stoi(row[1]), std::stoi(row[2])};

    for (int table = 1; table <= TB_TABLE_COUNT; ++table) {
        const std::string name(tablebaseDescriptors[table].name);
        for (const Color side : COLORS) {
            // A table that the file does not list has a shortfall of 0, as the map creates missing
            // entries with zeros.
            EXPECT_EQ(computeRange(name, side) - shortfalls[name][side], tablebaseDescriptors[table].length[side])
                << name << ' ' << side;
        }
    }
}

TEST(TableIndex, NumbersTheWorkedExamples) {
    initializeIndexTables();
    const struct {
        std::string_view fen;
        // The side of the table, which need not be the side to move. The first three positions are
        // one position, its mirror image and the same with colours swapped, and all have index 0
        // on White's side.
        Color side;
        std::uint64_t index;
    } cases[] = {
        {"8/8/8/8/8/8/P7/K1k5 w - -", WHITE, 0},
        {"8/8/8/8/8/8/7P/5k1K w - -", WHITE, 0},
        {"k1K5/p7/8/8/8/8/8/8 b - -", WHITE, 0},
        {"8/8/8/8/8/2K5/8/kN6 b - -", BLACK, 744},
        {"4k3/8/8/8/8/8/4P3/1N2K3 w - -", WHITE, 594569},
        {"4k3/8/8/8/8/8/4P3/1N2K3 b - -", BLACK, 662099},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", WHITE, 3841424},
        {"8/6k1/b7/8/3N4/8/1P6/2K5 w - -", WHITE, 25866457},
        {"8/6k1/b7/8/3N4/8/1P6/2K5 b - -", BLACK, 240003174},
        {"1n2k3/8/8/8/8/8/8/4KBN1 w - -", WHITE, 40448518},
        {"1n2k3/8/8/8/8/8/8/4KBN1 b - -", BLACK, 41903095},
        {"4k3/8/8/8/3pP3/8/7P/4K3 b - e3", BLACK, 89357403},
        {"8/8/8/8/8/2K5/8/kNB2B2 b - -", BLACK, 1361706},
        {"8/8/8/8/8/2K5/8/kNN2B2 b - -", BLACK, 1368840},
        {"4k3/8/8/8/8/8/3P4/2B1K1N1 b - -", BLACK, 39729541},
        {"1nb1k3/8/8/8/8/8/8/R1B1K3 w - -", WHITE, 2463007980},
    };
    for (const auto& [fen, side, index] : cases) EXPECT_EQ(getTableIndex(positionOf(fen), side), index) << fen;
}

// A position for each side of each table, and more with en-passant squares.
TEST(TableIndex, FindsTableSideAndIndex) {
    initializeIndexTables();
    for (const auto& row : readCases("tables/indices.txt", ';')) {
        const Position position = positionOf(row[0]);
        TableSide expected = sideOf(row[1], row[2] == "w" ? WHITE : BLACK);
        // A symmetric table is looked up on White's side whoever is to move, so the expected side
        // changes before both checks.
        if (expected.descriptor().symmetric()) expected.side = WHITE;
        EXPECT_EQ(findTableSide(position), expected) << row[0];
        EXPECT_EQ(getTableIndex(position, expected.side), std::stoull(row[3])) << row[0];
    }
}
