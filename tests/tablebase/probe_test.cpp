/*
 * Checks the values that probes give back from registered tables, with real files for known
 * positions and made-up ones for exact bytes. A made-up table begins as zero bytes, which read as
 * draws; a test overwrites chosen entries, registers the directory, and then reads by position or
 * by table side and index. Files have to be in place before registration, since that is when they
 * are looked for. Where the cache matters, the file is rewritten behind it, so that the value read
 * tells memory from disk.
 */
#include <sys/resource.h>

#include <climits>
#include <thread>

#include "table_fixture.h"
#include "tablebase/entries.h"
#include "tablebase/table_file.h"

namespace {

using Probe = TableFixture;

constexpr std::string_view QUEEN_MATES = "k7/8/1K6/8/8/8/7Q/8 w - -";

}  // namespace

TEST_F(Probe, AnswersFromPlainAndCompressedFiles) {
    ASSERT_TRUE(initializeTablebases(TABLES));
    for (const auto& row : readCases("tables/values.txt", ';')) EXPECT_EQ(probe(row[0]), std::stoi(row[1])) << row[0];
}

// A table knows neither material that it does not hold nor castling.
TEST_F(Probe, KnowsNothingThatNoTableHolds) {
    ASSERT_TRUE(initializeTablebases(TABLES));
    // King and rook against king, the sixth position, is answered from these tables when there is
    // no castling right, so there the right alone makes it unknown.
    for (const std::string_view fen :
         {"7k/8/8/8/8/8/8/K7 w - -", "7k/8/8/8/8/8/8/KQQQQ3 b - -", "7k/8/8/8/8/1QQQQ3/8/KQQQQQ2 b - -",
          "5nnk/8/8/8/8/8/8/KNNN4 w - -", "6nk/8/8/8/8/8/8/KQ6 w - -", "4k3/8/8/8/8/8/8/R3K3 w Q -",
          "4k2r/8/8/8/8/8/8/4K3 w k -"}) {
        EXPECT_EQ(probe(fen), TABLEBASE_UNKNOWN) << fen;
    }
}

TEST_F(Probe, TurnsEntriesIntoScores) {
    writeDrawnTable("kppkp.nbb", sideOf("kppkp", BLACK).length());
    // This file starts empty and grows with the writes below: the last case, index 18, fills bytes
    // 36 and 37, and the gap in front reads as zeros.
    writeDrawnTable("krnknn.nbw", 0);
    // In one byte a win scores 29999 - 2 * (126 - entry), so 1 gives 29749, and a loss -30000 + 2
    // * (126 + entry), so -1 gives -29750. Then -128 and -127 go one step beyond these ends. Two
    // bytes count in the same way from 32766, and numbers far from both ends, such as 20000, are
    // unknown.
    const struct {
        int width, entry;
        std::optional<int> value;
    } cases[] = {
        {1, 0, 0},         {1, 126, 29999}, {1, 1, 29749},       {1, -128, 29747},    {1, 127, {}},
        {1, -126, -30000}, {1, -1, -29750}, {1, -127, -29748},   {2, 0, 0},           {2, 32766, 29999},
        {2, 32505, 29477}, {2, 32767, {}},  {2, -32766, -30000}, {2, -32504, -29476}, {2, 1, {}},
        {2, -1, {}},       {2, 20000, {}},  {2, -32767, {}},     {2, -32768, {}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [width, entry, value] = cases[index];
        // Low byte first: 32766 is 0x7FFE and becomes FE 7F. A one-byte table takes the low byte
        // alone, so -126 becomes 82.
        const std::string bytes = {static_cast<char>(entry), static_cast<char>(entry >> 8)};
        overwrite(width == 1 ? "kppkp.nbb" : "krnknn.nbw", index * width, bytes.substr(0, width));
    }
    ASSERT_TRUE(initializeTablebases(""));

    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [width, entry, value] = cases[index];
        EXPECT_EQ(readTablebaseValue(width == 1 ? sideOf("kppkp", BLACK) : sideOf("krnknn", WHITE), index), value)
            << entry;
    }
    // The file holds a zero at this index, as the loop wrote only its first eight bytes, so the
    // score cannot come from the entry itself. It lies one step past the -29748 of entry -127, and
    // the next index is a plain draw again.
    EXPECT_EQ(readTablebaseValue(sideOf("kppkp", BLACK), 56802428), -29746);
    EXPECT_EQ(readTablebaseValue(sideOf("kppkp", BLACK), 56802429), 0);
}

TEST_F(Probe, ReadsOnlyEntriesThatFileAndTableHold) {
    const TableSide truncated = sideOf("krnknn", WHITE);
    const TableSide overlong = sideOf("krnknn", BLACK);
    // Entries take two bytes, so of the three bytes after the first block, two make a whole entry
    // and the third only half of one. The half must not be read as a value.
    writeDrawnTable("krnknn.nbw", TB_BLOCK_SIZE + 3);
    // One entry more than the table has. Its zero bytes would read as a draw if only the file's
    // size were checked.
    writeDrawnTable("krnknn.nbb", 2 * overlong.length() + 2);
    overwrite("krnknn.nbb", 2 * overlong.length() - 2, "\xfe\x7f");
    ASSERT_TRUE(initializeTablebases(""));

    for (const int entry : {1, 2, 100'000})
        EXPECT_EQ(readTablebaseValue(truncated, TB_BLOCK_SIZE / 2 + entry), std::nullopt);
    EXPECT_EQ(readTablebaseValue(truncated, TB_BLOCK_SIZE / 2), 0);
    EXPECT_EQ(readTablebaseValue(overlong, overlong.length() - 1), 29999);  // beyond 4 GB
    EXPECT_EQ(readTablebaseValue(overlong, overlong.length()), std::nullopt);
}

TEST_F(Probe, DropsAPartThatVanishesOrIsDamaged) {
    const std::string kqk = readFile(TABLES + "kqk_nbw.emd");
    const std::string krk = readFile(TABLES + "krknbw.emd");
    writeFile("kqk.nbw.emd", kqk);
    // The missing last byte goes unnoticed until the block that needs it is read, so the mate,
    // which lies elsewhere, is still found first.
    writeFile("krk.nbw.emd", krk.substr(0, krk.size() - 1));
    ASSERT_TRUE(initializeTablebases(""));

    std::filesystem::remove("kqk.nbw.emd");
    EXPECT_EQ(probe(QUEEN_MATES), TABLEBASE_UNKNOWN);
    // Putting the file back does not help: a part that failed to open stays dropped until the next
    // registration.
    writeFile("kqk.nbw.emd", kqk);
    EXPECT_EQ(probe(QUEEN_MATES), TABLEBASE_UNKNOWN);

    EXPECT_EQ(probe(ROOK_MATES), 29999);
    EXPECT_EQ(readTablebaseValue(sideOf("krk", WHITE), sideOf("krk", WHITE).length() - 1), std::nullopt);
    // The failed read drops the whole part, even the position that was answered a moment ago.
    EXPECT_EQ(probe(ROOK_MATES), TABLEBASE_UNKNOWN);

    ASSERT_TRUE(initializeTablebases(""));
    EXPECT_EQ(probe(QUEEN_MATES), 29999);
}

TEST_F(Probe, FullCacheEvictsTheLeastRecentlyUsedBlock) {
    constexpr int BLOCKS_IN_ONE_MB = 126;
    const TableSide kqkr = sideOf("kqkr", WHITE);
    writeDrawnTable("kqkr.nbw", kqkr.length());
    ASSERT_TRUE(initializeTablebases(""));
    ASSERT_TRUE(setTablebaseCacheSize(1));
    // Entries of this table take one byte, so a multiple of the block size is the index of a
    // block's first entry.
    const auto readBlock = [&](int block) { return readTablebaseValue(kqkr, block * TB_BLOCK_SIZE); };
    for (int block = 0; block < BLOCKS_IN_ONE_MB; ++block) ASSERT_EQ(readBlock(block), 0);

    // From here on a draw comes from the cache, and a mate from the file.
    writeFile("kqkr.nbw", std::string(static_cast<std::size_t>(kqkr.length()), 126));
    // This read also makes block 0 the most recently used, which leaves block 1 as the oldest when
    // the next line needs room.
    EXPECT_EQ(readBlock(0), 0);
    EXPECT_EQ(readBlock(BLOCKS_IN_ONE_MB), 29999);
    EXPECT_EQ(readBlock(0), 0);
    EXPECT_EQ(readBlock(2), 0);
    // Block 1 has to come last, since fetching it evicts another block: read before block 2, it
    // would push that one out.
    EXPECT_EQ(readBlock(1), 29999);

    // Setting the size that is already in force still empties the cache.
    ASSERT_TRUE(setTablebaseCacheSize(1));
    EXPECT_EQ(readBlock(0), 29999);
}

TEST_F(Probe, ImpossibleCacheSizeKeepsTheCache) {
    const TableSide kqkr = sideOf("kqkr", WHITE);
    writeDrawnTable("kqkr.nbw", kqkr.length());
    ASSERT_TRUE(initializeTablebases(""));
    ASSERT_EQ(readTablebaseValue(kqkr, 0), 0);

    // From here on a draw comes from the cache, and a mate from the file.
    writeFile("kqkr.nbw", std::string(static_cast<std::size_t>(kqkr.length()), 126));
    for (const int megabytes : {0, -1, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(setTablebaseCacheSize(megabytes));
        EXPECT_TRUE(tablebasesAvailable);
        EXPECT_EQ(readTablebaseValue(kqkr, 0), 0) << megabytes;
    }
    // The second message belongs to -1, which counts as 4294967295 megabytes: times 1048576 that
    // makes 4503599626321920 bytes.
    EXPECT_TRUE(readFile("talvek.log")
                    .starts_with("### Could not set tablebase cache size (0 bytes). ###\n"
                                 "### Could not allocate tablebase cache (4503599626321920 bytes). ###\n"));
    ASSERT_TRUE(setTablebaseCacheSize(1));
    EXPECT_EQ(readTablebaseValue(kqkr, 0), 29999);
}

TEST_F(Probe, ClosesFilesWhenNoMoreCanBeOpened) {
    constexpr int OPEN_FILES = 24;
    constexpr int TABLE_COUNT = 35;
    for (int table = 1; table <= TABLE_COUNT; ++table) {
        writeDrawnTable(std::string(tablebaseDescriptors[table].name) + ".nbw",
                        tablebaseDescriptors[table].length[WHITE]);
    }
    ASSERT_TRUE(initializeTablebases(""));

    rlimit usual;
    getrlimit(RLIMIT_NOFILE, &usual);
    // Only the soft limit drops, after registration, so that it can be raised again. Descriptors
    // already open count towards the 24, and 35 tables cannot all stay open.
    const rlimit lowered = {OPEN_FILES, usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    int draws = 0;
    // An empty optional does not equal 0, so a table that could not be opened is missing from the
    // count.
    for (int table = 1; table <= TABLE_COUNT; ++table) draws += readTablebaseValue({table, WHITE}, 0) == 0;
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(draws, TABLE_COUNT);
}

TEST_F(Probe, SurvivesRegistrationAndResizingByAnotherThread) {
    const Position position = positionOf(ROOK_MATES);
    // Declared after the position that the threads read, so it is destroyed first: each jthread
    // then asks its thread to stop and joins it.
    std::array<std::jthread, MAX_THREADS> probers;
    for (std::jthread& prober : probers) {
        prober = std::jthread([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const int value = probeTablebase(position);
                // While the tables are being replaced a probe may find none, but it must not
                // return any other score.
                ASSERT_TRUE(value == 29999 || value == TABLEBASE_UNKNOWN) << value;
                std::this_thread::yield();
            }
        });
    }
    for (int round = 0; round < 6; ++round) {
        EXPECT_TRUE(initializeTablebases(TABLES));
        // No other thread registers tables, so this one must find the mate at once.
        EXPECT_EQ(probeTablebase(position), 29999);
        // Asks for 0, 1 and 2 megabytes in turn; 0 is refused and leaves the cache as it was.
        setTablebaseCacheSize(round % 3);
    }
}
