/*
 * Checks how registration finds table files along a list of directories, and how it ends the
 * program over a file that does not fit its name. Most tests mark one entry of a made-up table
 * differently in each directory, so that the score of a single probe shows which file was taken.
 * Broken files are tried in a child process, because registering them exits.
 */
#include <unistd.h>

#include "support/compressed_image.h"
#include "table_fixture.h"
#include "tablebase/entries.h"
#include "tablebase/table_part.h"

namespace {

using Registration = TableFixture;

constexpr std::string_view FIRST_OF_KPK = "8/8/8/8/8/8/P7/K1k5 w - -";

// A kpk.nbw in which the first position is won in so many moves.
void writeMarkedKpk(const std::string& path, int moves) {
    writeDrawnTable(path, sideOf("kpk", WHITE).length());
    // One byte per entry, at offset 0 for the first position: 2 moves are stored as 125, which
    // scores 29997, and 3 moves as 124, which scores 29995.
    overwrite(path, 0, std::string(1, static_cast<char>(127 - moves)));
}

std::string withByte(std::string content, std::size_t offset, std::uint8_t byte) {
    FileImage image(content.begin(), content.end());
    image[offset] = byte;
    // Without a matching checksum the header would be turned down for that, and the changed byte
    // would not be what is tested.
    mendHeaderChecksum(image);
    return {image.begin(), image.end()};
}

// Death tests look at standard error only.
void registerAndShowOutput() {
    // Text still buffered has to leave before the redirection, or it would end up in the output
    // that the test matches.
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // Handlers run in reverse order, so this one comes before those registered earlier and turns
    // an ordinary exit into an abort, which fails the check for exit code 1.
    std::atexit(std::abort);  // no exit handler may run
    initializeTablebases("");
}

}  // namespace

TEST_F(Registration, TakesTheFirstDirectoryThatHasTheTable) {
    writeMarkedKpk("kpk.nbw", 1);
    writeMarkedKpk("a/kpk.nbw", 2);
    writeMarkedKpk("b/kpk.nbw", 3);
    writeFile("b/kpk.nbw.emd", "never looked at, as the plain file comes first");
    // Commas, semicolons and colons all separate, and an empty element means the current
    // directory, even at the end of the list. The last list has a name too long to exist, which is
    // passed over, and then a long spelling of ./a.
    const std::pair<std::string, int> cases[] = {
        {"", 29999},     {"a,b", 29997},
        {"b/;a", 29995}, {"c:b:a", 29995},
        {",a", 29999},   {"c,,b", 29999},
        {"c;", 29999},   {std::string(2000, '.') + ",." + std::string(2000, '/') + "a", 29997},
    };
    for (const auto& [pathList, value] : cases) {
        EXPECT_TRUE(initializeTablebases(pathList));
        EXPECT_EQ(probe(FIRST_OF_KPK), value) << pathList;
    }
}

TEST_F(Registration, ReplacesThePreviousOne) {
    writeMarkedKpk("a/kpk.nbw", 2);
    ASSERT_TRUE(initializeTablebases(TABLES));
    EXPECT_EQ(probe(ROOK_MATES), 29999);
    EXPECT_NE(probe(FIRST_OF_KPK), 29997);

    ASSERT_TRUE(initializeTablebases("a"));
    EXPECT_TRUE(tablebasesAvailable);
    EXPECT_EQ(probe(ROOK_MATES), TABLEBASE_UNKNOWN);
    EXPECT_EQ(probe(FIRST_OF_KPK), 29997);

    EXPECT_FALSE(initializeTablebases("b,c"));
    EXPECT_FALSE(tablebasesAvailable);
    EXPECT_EQ(probe(FIRST_OF_KPK), TABLEBASE_UNKNOWN);
    // The whole log is compared, so the two successful registrations must have written nothing to
    // it.
    EXPECT_EQ(readFile("talvek.log"), "### Error while looking for tablebases in b,c ###\n");
}

TEST_F(Registration, GathersPartsInOrderAcrossDirectories) {
    const TableSide krrknp = sideOf("krrknp", WHITE);
    for (int part = 0; part < 8; ++part) {
        writeDrawnTable((part == 7 ? "b/krrknp." : "a/krrknp.") + std::to_string(part) + ".nbw", TB_PART_BYTES);
    }
    // Each part holds TB_PART_BYTES / 2 entries of two bytes, so this is the last entry of the
    // eighth part, the one that the next line marks.
    const std::uint64_t endOfPart7 = 8 * (TB_PART_BYTES / 2) - 1;
    overwrite("b/krrknp.7.nbw", TB_PART_BYTES - 2, "\xfe\x7f");

    // The directories are gone through once, in order: a gives parts 0 to 6, b gives part 7, and
    // TABLES what follows, where the probed position lies.
    ASSERT_TRUE(initializeTablebases("a,b," + TABLES));
    EXPECT_EQ(readTablebaseValue(krrknp, endOfPart7), 29999);
    EXPECT_EQ(probe("3KRRnk/7p/8/8/8/8/8/8 w - -"), 29799);

    // The last part is not looked for while the one before is missing.
    ASSERT_TRUE(initializeTablebases("a," + TABLES + ",b"));
    EXPECT_EQ(readTablebaseValue(krrknp, endOfPart7), 29999);
    EXPECT_EQ(probe("3KRRnk/7p/8/8/8/8/8/8 w - -"), TABLEBASE_UNKNOWN);
}

TEST_F(Registration, WrongFileIsFatal) {
    const std::string knk = readFile(TABLES + "knk_nbw.emd");
    // Thirteen-bit numbers read as twelve-bit ones end four bytes sooner, where a set bit makes an empty code.
    const std::string smallBlocks = withByte(withByte(knk, 70, 12), 156, 0x80);
    // The last number is what the file holds, in entries: knk has 26282 of one byte, which count
    // as 13141 for krrknp with its two-byte entries.
    const struct {
        std::string name, content, message;
    } cases[] = {
        {"kpk.nbw", std::string(81663, 0), "kpk.nbw corrupted 81664 81664 81663"},
        {"kbk_nbw.emd", knk, "kbk_nbw.emd corrupted 27243 27243 26282"},
        {"krrknp.0.nbw.emd", knk, "krrknp.0.nbw.emd corrupted 1073741824 18569440 13141"},
        {"knk.nbw.emd", withByte(knk, 0, 'c'), "Unable to read knk.nbw.emd - read error"},
        {"knk.nbw.emd", knk.substr(0, 100), "Unable to read knk.nbw.emd - out of memory"},
        {"knk.nbw.emd", withByte(knk, 75, 0), "Unable to read knk.nbw.emd - file broken"},
        {"knk.nbw.emd", smallBlocks, "knk.nbw.emd: Unsupported block size 4096"},
    };
    for (const auto& [name, content, message] : cases) {
        writeFile(name, content);
        EXPECT_EXIT(registerAndShowOutput(), testing::ExitedWithCode(1), "\\*\\*\\* " + message + "\n$");
        // A file left behind would be fatal in the next case too, with the wrong message.
        std::filesystem::remove(name);
    }
}
