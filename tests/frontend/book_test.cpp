/*
 * Builds opening books from small PGN files in a scratch directory, then compares the written
 * bytes, the record chains and the files left behind. Builds inside EXPECT_EXIT run in a child
 * process, so limits and signals set there do not reach the parent, which compares the directory
 * before and after. The rename and unlink defined here consult two global hooks, which lets a test
 * fail or interrupt a build at a chosen step.
 */
#include "frontend/book/book.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <map>

#include "board/fen.h"
#include "common/text.h"
#include "frontend/book/book_builder.h"
#include "support/positions.h"
#include "support/scratch_directory.h"

namespace {

using Files = std::map<std::string, std::string>;

std::string gameText(const std::string& result, const std::string& moves, const std::string& tags = "") {
    return "[White \"W\"]\n[Black \"B\"]\n" + tags + "[Result \"" + result + "\"]\n\n" + moves + "\n\n";
}

// The division drops a trailing partial record. Record must be trivially copyable for the memcpy.
template <typename Record>
std::vector<Record> readRecords(const char* path) {
    const std::string bytes = readFile(path);
    std::vector<Record> records(bytes.size() / sizeof(Record));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

// The working directory, apart from the log.
Files listFiles() {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        // A directory is entered with empty text, so only its name is compared, not what it holds.
        files[entry.path().filename()] = entry.is_directory() ? "" : readFile(entry.path());
    }
    // A failed build may still write to the log, so that must not count as a trace.
    files.erase("talvek.log");
    return files;
}

// Builds in a process of its own, and expects that to fail without a trace.
void expectFailedBuild(const char* source, const char* errorLine, rlim_t fileSizeLimit = RLIM_INFINITY) {
    // Runs in the child. With stdin at /dev/null a prompt for RETURN meets end of file and cannot
    // hang the test. Exit code 255 needs both a working redirection and a failed build. std::_Exit
    // skips destructors, so the child does not destroy the fixture's scratch directory object.
    const auto build = [&] {
        const rlimit limit = {fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(std::freopen("/dev/null", "r", stdin) != nullptr && !buildBook(source) ? 255 : 0);
    };
    const Files before = listFiles();
    EXPECT_EXIT(build(), testing::ExitedWithCode(255), testing::Eq(errorLine));
    EXPECT_TRUE(listFiles() == before) << errorLine;
}

// When set, these run before every call of their function. A renaming fails when its hook says so.
std::function<bool()> failsRename;
std::function<void()> beforeUnlink;

class BookTest : public testing::Test {
    // The hook is global, so one left set would carry over into the next test. beforeUnlink needs
    // no reset, being assigned only in a child process.
    void TearDown() override { failsRename = nullptr; }

    const ScratchDirectory directory;
};

void writeSourceAndEarlierBook() {
    writeFile("games.pgn", gameText("1-0", "1. e4"));
    writeFile(BOOK_INDEX_FILE, "earlier index");
    writeFile(BOOK_MOVES_FILE, "earlier moves");
}

}  // namespace

// These take the place of the C library's: a file system that fails, or is interrupted, where a test wants it to.
extern "C" int rename(const char* from, const char* to) noexcept {
    // renameat with AT_FDCWD does the work of rename; calling rename here would recurse.
    if (!failsRename || !failsRename()) return renameat(AT_FDCWD, from, AT_FDCWD, to);
    errno = EIO;
    return -1;
}

extern "C" int unlink(const char* path) noexcept {
    if (beforeUnlink) beforeUnlink();
    return unlinkat(AT_FDCWD, path, 0);
}

TEST_F(BookTest, CountsGamesAndScoresForTheSideToMove) {
    // The variation 1. c4 must leave no record. 1. e4 scores 1 + 0 + 1 = 2 for White over three
    // games, and the reply e5 scores -1 + 0 = -1 for Black over two.
    writeFile("games.pgn", gameText("1-0", "1. e4 (1. c4) e5") + gameText("0-1", "1. d4") +
                               gameText("1/2-1/2", "1. e4 e5") + gameText("1-0", "1. e4"));
    ASSERT_TRUE(buildBook("games.pgn"));

    using namespace std::string_view_literals;
    // Each record takes 16 bytes, low byte first: the move, the count, the signed score at offset
    // 4, and in the last four bytes the offset of the next move from the same position. For e4
    // that is 0x20 = 32, where the third record starts; -1 ends a chain.
    EXPECT_EQ(readFile(BOOK_MOVES_FILE),
              "\x0c\x07\3\0\2\0\0\0\0\0\0\0\x20\0\0\0"                // e4: 3 games, +2, then d4
              "\x34\x09\2\0\xff\xff\0\0\0\0\0\0\xff\xff\xff\xff"      // e5: 2 games, -1
              "\xcb\x06\1\0\xff\xff\0\0\0\0\0\0\xff\xff\xff\xff"sv);  // d4: 1 game, -1
    const std::vector index = readRecords<BookIndexRecord>(BOOK_INDEX_FILE);
    ASSERT_EQ(std::ssize(index), BOOK_HASH_SIZE);
    const HashKey key = positionOf(START_FEN).hashValue;
    const BookIndexRecord& bucket = index[static_cast<int>(key % BOOK_HASH_SIZE)];
    EXPECT_EQ(std::tuple(bucket.hashKey, bucket.nextIndex, bucket.firstMove), std::tuple(key, -1, 0));
    // The PGN file, the index and the moves; no work file may remain.
    EXPECT_EQ(listFiles().size(), 3u);
}

TEST_F(BookTest, TakesTheOpeningOfFinishedGamesOnly) {
    std::string longGame;
    // The knights are home again every four plies, so these 80 plies pass through just four
    // positions.
    for (int i = 0; i < 20; ++i) longGame += "Nf3 Nf6 Ng1 Ng8 ";
    writeFile("games.pgn", gameText("*", "1. e4") + gameText("1-0", longGame) +
                               gameText("1-0", "1. e4", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - -\"]\n") +
                               gameText("1-0", "1. e4", "[SetUp \"yes\"]\n[FEN \"refused\"]\n"));
    ASSERT_TRUE(buildBook("games.pgn"));

    // The counts add up to 50, so 50 of the 80 plies were taken: 12 full rounds and 2 plies more,
    // hence 13, 13, 12, 12. A move from one of the skipped games would change this list.
    std::vector<int> games;
    for (const auto& record : readRecords<BookMoveRecord>(BOOK_MOVES_FILE)) games.push_back(record.numberOfGames);
    EXPECT_EQ(games, (std::vector{13, 13, 12, 12}));
    EXPECT_EQ(readFile("talvek.log"),
              "\nProcessing book file 'games.pgn' [4 game(s)]\n"
              "Processing book game #1.\nSkipping book game W-B.\nProcessing book game #2.\n"
              "Processing book game #3.\nSkipping book game W-B.\nProcessing book game #4.\nSkipping book game W-B.\n");
}

TEST_F(BookTest, ChainsThePositionsOfABucketAndFindsThemAgainAfterGrowing) {
    constexpr int POSITIONS = 5 * BOOK_HASH_SIZE;
    Book book;
    ASSERT_TRUE(initializeBook(book));
    Position position;
    for (int i = 0; i < 2 * POSITIONS; ++i) {
        // Setting the key by hand chooses the bucket, i % BOOK_HASH_SIZE. The second half of the
        // loop repeats the keys, so it must find the existing records and raise their counts to 2.
        position.hashValue = i % POSITIONS;
        ASSERT_TRUE(addBookMove(book, position, moveOf("e2e4"), GameResult::DRAW));
    }
    const std::span index = getRecords<BookIndexRecord>(book.indexFile);
    const std::span moves = getRecords<BookMoveRecord>(book.movesFile);
    ASSERT_EQ(std::ssize(index), POSITIONS);
    ASSERT_EQ(std::ssize(moves), POSITIONS);
    for (int i = 0; i < POSITIONS; ++i) {
        // Links are byte offsets, hence the 16 per record. Keys BOOK_HASH_SIZE apart share a
        // bucket, so record i leads to record i + BOOK_HASH_SIZE, and the fifth of each chain ends
        // it with -1.
        const int next = i + BOOK_HASH_SIZE < POSITIONS ? (i + BOOK_HASH_SIZE) * 16 : -1;
        ASSERT_EQ(std::tuple(index[i].hashKey, index[i].nextIndex, index[i].firstMove, moves[i].numberOfGames),
                  std::tuple(HashKey(i), next, i * 16, 2));
    }
}

TEST_F(BookTest, StopsChangingARecordThatWouldLeaveItsRange) {
    // Count and score freeze together once either reaches its limit, even if the last result alone
    // would fit: after 32,767 wins a loss would bring the score to 32,766, yet neither number
    // moves.
    const std::tuple<GameResult, GameResult, int, int> cases[] = {
        {GameResult::WHITE_WINS, GameResult::BLACK_WINS, 32'767, 32'767},
        {GameResult::BLACK_WINS, GameResult::DRAW, 32'768, -32'768},
        {GameResult::DRAW, GameResult::WHITE_WINS, 65'535, 0},
    };
    const Position position = positionOf(START_FEN);
    for (const auto& [usualResult, lastResult, numberOfGames, score] : cases) {
        Book book;
        ASSERT_TRUE(initializeBook(book));
        // 66,000 exceeds even the highest limit, 65,535, so each case reaches its own. Additions
        // that change nothing still return true.
        for (int i = 0; i < 66'000; ++i) ASSERT_TRUE(addBookMove(book, position, moveOf("e2e4"), usualResult));
        ASSERT_TRUE(addBookMove(book, position, moveOf("e2e4"), lastResult));
        const BookMoveRecord& record = getRecord<BookMoveRecord>(book.movesFile, 0);
        EXPECT_EQ(record.numberOfGames, numberOfGames);
        EXPECT_EQ(record.score, score);
    }
}

TEST_F(BookTest, RefusesOffsetsBeyond32Bits) {
    WorkFile file;
    ASSERT_TRUE(openWorkFile(file, BOOK_MOVES_FILE));
    testing::internal::CaptureStderr();
    // Offsets are signed 32-bit numbers, with -1 as the end mark, so 2,147,483,647 is the largest
    // and 2^31 the first that does not fit.
    EXPECT_FALSE(makeRoom(file, (std::uint64_t{1} << 31) + sizeof(BookMoveRecord)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "book.moves: File too large\n");
}

TEST_F(BookTest, AFailedBuildLeavesTheEarlierBookAndNothingElse) {
    writeSourceAndEarlierBook();
    expectFailedBuild("missing.pgn", "missing.pgn: No such file or directory\n");
    expectFailedBuild(".", ".: Is a directory\n");
    expectFailedBuild("games.pgn", "book.index: File too large\n", 100'000);

    // A directory in the place of the moves must stop the build without harm to the earlier index,
    // and equally when there is no index.
    std::filesystem::remove(BOOK_MOVES_FILE);
    std::filesystem::create_directory(BOOK_MOVES_FILE);
    expectFailedBuild("games.pgn", "book.moves: Is a directory\n");
    std::filesystem::remove(BOOK_INDEX_FILE);
    expectFailedBuild("games.pgn", "book.moves: Is a directory\n");
    std::filesystem::create_directory(BOOK_INDEX_FILE);
    expectFailedBuild("games.pgn", "book.index: Is a directory\n");
}

TEST_F(BookTest, OnlyABlankSourceGivesAnEmptyBook) {
    using namespace std::string_view_literals;
    writeSourceAndEarlierBook();
    // UTF-16 with and without its mark, and packed bytes among which a line happens to begin with a bracket.
    for (const std::string_view bytes :
         {"\xff\xfe[\0F\0E\0N\0 \0"sv, "[\0F\0E\0N\0 \0"sv, "\x1f\x8b\x08\0\n[\x9c\n\xe1h"sv}) {
        writeFile("games.pgn", bytes);
        expectFailedBuild("games.pgn", "games.pgn: No PGN game found\n");
    }
    // A byte order mark and white space still count as blank. These builds succeed, so they
    // replace the earlier book with an empty one.
    for (const char* blank : {"", "\xEF\xBB\xBF \t\r\n"}) {
        writeFile("games.pgn", blank);
        EXPECT_TRUE(buildBook("games.pgn"));
        EXPECT_EQ(readFile(BOOK_MOVES_FILE), "");
    }
}

TEST_F(BookTest, NoFailedRenamingLosesTheEarlierIndex) {
    writeSourceAndEarlierBook();
    // In order, the earlier index goes aside, the new index takes its name, and the new moves take
    // theirs. The count lives in the lambda and starts at 0 for each build.
    for (const int failing : {1, 2, 3}) {
        failsRename = [failing, calls = 0]() mutable { return ++calls == failing; };
        expectFailedBuild("games.pgn",
                          failing < 3 ? "book.index: Input/output error\n" : "book.moves: Input/output error\n");
    }
    // Only the first renaming works, so putting the earlier index back fails too and it stays
    // under its .old name. The build runs in this process because that name contains the process
    // id.
    failsRename = [calls = 0]() mutable { return ++calls > 1; };
    EXPECT_FALSE(buildBook("games.pgn"));
    EXPECT_EQ(readFile(formatText("book.index.%d.old", getpid())), "earlier index");
}

TEST_F(BookTest, AnInterruptLeavesOneWholeBookAndNothingElse) {
    writeSourceAndEarlierBook();
    const Files earlier = listFiles();
    ASSERT_TRUE(buildBook("games.pgn"));
    const Files finished = listFiles();

    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // The first unlinking is that of a work file, the first renaming that of the book.
        for (const bool atRename : {false, true}) {
            const auto build = [&] {
                // A child inherits ignored signals, as SIGHUP is under nohup, and such a signal
                // would not kill it.
                std::signal(number, SIG_DFL);
                // raise returns 0 on success, so the renaming goes ahead. For the finished book to
                // be found afterwards, the signal must not take effect until the renamings are
                // done.
                failsRename = [&] { return std::raise(number) != 0; };
                if (!atRename) beforeUnlink = [&] { std::raise(number); };
                std::_Exit(buildBook("games.pgn") ? 0 : 255);
            };
            // The round that interrupts a renaming leaves the new book, so the earlier one is put
            // back each time.
            writeSourceAndEarlierBook();
            EXPECT_EXIT(build(), testing::KilledBySignal(number), "");
            EXPECT_TRUE(listFiles() == (atRename ? finished : earlier)) << number << ' ' << atRename;
        }
    }
}

TEST_F(BookTest, AnIllegalMoveHaltsTheBuild) {
    writeFile("games.pgn", gameText("1-0", "1. e4") + gameText("1-0", "1. e4 O-O 2. d4"));
    writeFile(BOOK_INDEX_FILE, "earlier index");
    // The message goes to the log, so stderr stays empty. The first game is legal, yet nothing of
    // it may appear, and the earlier index must survive.
    expectFailedBuild("games.pgn", "");
    const std::string log = readFile("talvek.log");
    EXPECT_NE(log.find("#1.\n### Illegal move: O-O 2. d4\ne8-g8 (0)\nrnbqkbnr\n"), std::string::npos) << log;
    EXPECT_TRUE(log.ends_with("Black to move\n\nProgram halted. Hit RETURN to continue.")) << log;
}
