// The 440 tables of three to six men: what is known of each before any file is seen, and which one holds a position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "board/position.h"

constexpr int TB_TABLE_COUNT = 440;

constexpr int TB_SYMMETRIC = 1;     // the same men for both colours: white's file serves black too
constexpr int TB_WIDE_ENTRIES = 2;  // two bytes for each position instead of one
constexpr int TB_SPLIT = 4;         // each side comes in several files, its parts

struct TablebaseDescriptor {
    std::string_view name;          // white's men, then black's: kqrkbn
    ByColor<std::uint64_t> length;  // positions stored, by the side to move; illegal ones at the end are left out
    int flags = 0;

    constexpr bool symmetric() const { return (flags & TB_SYMMETRIC) != 0; }
    constexpr bool wideEntries() const { return (flags & TB_WIDE_ENTRIES) != 0; }
    constexpr bool split() const { return (flags & TB_SPLIT) != 0; }
    constexpr int entrySize() const { return wideEntries() ? 2 : 1; }
};

// By table number, which starts at 1.
extern const std::array<TablebaseDescriptor, TB_TABLE_COUNT + 1> tablebaseDescriptors;

// The positions of one table with one side to move.
struct TableSide {
    int table;
    Color side;

    const TablebaseDescriptor& descriptor() const { return tablebaseDescriptors[table]; }
    std::uint64_t length() const { return descriptor().length[side]; }
    bool operator==(const TableSide&) const = default;
};

// Where the position is stored, if any table has its material. Reads constants only, so it needs no lock.
std::optional<TableSide> findTableSide(const Position& position);
