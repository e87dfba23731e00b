/*
 * Runs the program with command-line switches until it ends by itself, then checks its exit
 * status, its output and the files it leaves. The tests cover the self-test, suites of problems,
 * files that cannot be used and the building of a book. Suites are written into the scratch
 * directory as small PGN files, so relative names in the switches find them.
 */
#include "engine_fixture.h"

namespace {

// Starts a process for each run, since one test needs several runs with different switches. A run
// replaces the output of the one before.
class Batch : public testing::Test {
protected:
    // Standard input is a pipe. Standard error goes to the file "errors".
    int run(const Lines& switches, std::string_view input = "") {
        Lines command = engineCommandWith(switches);
        // The shell is there for the redirection. The second "sh" becomes $0, so "$@" is the whole
        // engine command, and exec puts the engine in the shell's place, which makes the exit
        // status its own.
        command.insert(command.begin(), {"sh", "-c", "exec \"$@\" 2>errors", "sh"});
        Lines lines;
        EngineProcess process(command);
        if (!input.empty()) process.send(input);
        const int status = process.finish(&lines);
        output = joinLines(lines);
        return status;
    }

    ScratchDirectory scratch;
    std::string output;
};

// The title goes into the White tag, so the program shows the game as "title-B". A mark such as
// [#1] in the title is part of what is tested.
std::string problem(const std::string& title, const std::string& fen, const std::string& solutions) {
    return "[White \"" + title + "\"]\n[Black \"B\"]\n[FEN \"" + fen + "\"]\n\n" + solutions + " *\n\n";
}

// Either rook mates on the eighth rank, so a solution that names one of them is incomplete.
const std::string TWO_MATES = "6k1/5ppp/8/8/8/8/8/RR4K1 w - - 0 1";
const std::string BLACK_MATES = "1r4k1/8/8/8/8/8/5PPP/6K1 b - - 0 1";

}  // namespace

TEST_F(Batch, SelfTestReportsEveryModule) {
    // The self-test looks for its problems in the working directory.
    std::filesystem::copy(MODULE_TEST_FILE, ".");
    EXPECT_EQ(run({"-m", "-e", TEST_DATA_DIR "/tables"}), 0);
    std::string modules;
    for (const char* name : {"Io", "Tools", "Coordination", "Bitboard", "Position", "Fen", "Movegeneration", "Hash",
                             "Matesearch", "Search", "Pgn", "Evaluation", "Xboard", "Tablebase"}) {
        modules += "Module " + std::string(name) + " tested successfully.\n";
    }
    EXPECT_TRUE(output.starts_with(modules)) << output;
    EXPECT_TRUE(output.ends_with(
        "Module Test tested successfully.\n\nModuletest finished successfully.\nMain thread terminated.\n"));
}

TEST_F(Batch, SelfTestFailsOnAWrongResult) {
    // A failed self-test exits with 255, and the line before the failure notice tells how far it
    // came.
    const auto failsAfter = [&](const Lines& switches, const std::string& line) {
        return run(switches) == 255 && output.ends_with(line + "\n\n##### Moduletest failed! #####\n");
    };
    // No problem file is there yet, so the modules pass and the run fails after the last of them.
    EXPECT_TRUE(failsAfter({"-m"}, "Module Tablebase tested successfully.")) << output;
    writeFile("moduletest.pgn", "");
    EXPECT_TRUE(failsAfter({"-m"}, "Not solved: ")) << output;
    writeFile("moduletest.pgn", problem("[#1]", TWO_MATES, "1. Ra8#"));
    EXPECT_TRUE(failsAfter({"-m"}, "Not solved: ")) << output;
    // A table of zero bytes makes the tablebase module fail, so Xboard is the last to succeed.
    writeFile("krk.nbw", std::string(27030, '\0'));
    EXPECT_TRUE(failsAfter({"-m", "-e", "."}, "Module Xboard tested successfully.")) << output;
}

TEST_F(Batch, SuiteCountsAndListsItsPositions) {
    // Of the six problems, 1 and 4 count as solved and 2 and 3 are listed as not solved. The
    // incomplete one and the one without a FEN are in neither group. Naming the same mate twice
    // does no harm.
    writeFile("suite.pgn", problem("Solved", BLACK_MATES, "1... Rb1#") + problem("Missed", BLACK_MATES, "1... Rb2") +
                               problem("Refused", "8/8/8/8/8/8/8/8 w - - 0 1", "1. e4") +
                               problem("Found thrice [#3]", TWO_MATES, "1. Ra8# (1. Rb8#) (1. Ra8#)") +
                               problem("Incomplete [#1]", TWO_MATES, "1. Ra8#") +
                               "[White \"No FEN [#1]\"]\n\n1. e4 *\n");
    EXPECT_EQ(run({"-t", "suite.pgn"}), 0);
    EXPECT_TRUE(contains(output, "\nProcessing file 'suite.pgn' [6 game(s)]\n\n1 (6): Solved-B\n*r****k*\n"));
    EXPECT_TRUE(contains(output, ":00 1... Rb1# (-#1) "));
    EXPECT_TRUE(contains(output, "Refused-B\nInvalid position: each side needs exactly one king\n\n4 (6)"));
    EXPECT_TRUE(contains(output, "No FEN [#1]-\nrnbqkbnr\n"));
    EXPECT_TRUE(contains(output, "Testsuite 'suite.pgn': 2/6 solved, "));
    EXPECT_TRUE(output.ends_with(" nodes\nNot solved: 2 3 \nMain thread terminated.\n"));
    // The log has everything but the last line.
    EXPECT_EQ(readFile("talvek.log") + "Main thread terminated.\n", output);

    // With -d the first problem is followed directly by the second, and the count of solved ones
    // falls from 2 to 1.
    EXPECT_EQ(run({"-d", "-t", "suite.pgn"}), 0);
    EXPECT_TRUE(contains(output, "Black to move\n\n2 (6)"));
    EXPECT_TRUE(contains(output, "1/6 solved, "));
}

TEST_F(Batch, AFileThatFailsEndsTheRun) {
    writeFile("notes.txt", "no games");
    const std::pair<std::string, std::string> cases[] = {
        {"missing.pgn", ": No such file or directory\n"},
        {"/dev/stdin", ": Illegal seek\n"},
        {"notes.txt", ": No PGN game found\n"},
    };
    for (const auto& [file, cause] : cases) {
        // The same file fails as a suite and as the source of a book. /dev/null passes as an empty
        // suite, so the second form gets as far as the book.
        for (const Lines& switches : {Lines{"-t", file}, Lines{"-t", "/dev/null", "-b", file}}) {
            // The pipe carries a good problem, so /dev/stdin fails because a pipe cannot seek and
            // not for lack of a game.
            EXPECT_EQ(run(switches, problem("Piped", TWO_MATES, "1. Ra8#")), 255);
            EXPECT_EQ(readFile("errors"), file + cause);
            EXPECT_FALSE(contains(output, "terminated"));
        }
    }
    writeFile("suite.pgn", problem("Illegal", TWO_MATES, "1. Ra9"));
    EXPECT_EQ(run({"-t", "suite.pgn"}), 255);
    EXPECT_TRUE(contains(output, "### Illegal move: Ra9 *\n"));
    EXPECT_TRUE(output.ends_with("\nProgram halted. Hit RETURN to continue.\n"));
}

TEST_F(Batch, BuildsABookOnlyBesideATest) {
    writeFile("games.pgn", "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n");
    EXPECT_EQ(run({"-b", "games.pgn"}), 0);
    EXPECT_FALSE(std::filesystem::exists("book.moves"));
    EXPECT_EQ(run({"-t", "/dev/null", "-b", "games.pgn"}), 0);
    // One record of 16 bytes for each of the three half-moves e4, e5 and Nf3.
    EXPECT_EQ(readFile("book.moves").size(), 3U * 16);
}
