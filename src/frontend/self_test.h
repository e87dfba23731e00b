// The self-test of "-m", which shows that this very program works on this very machine.
#pragma once

// Drives the modules with fixed inputs and reports each, up to the first that does not give the known results. The
// last test is the suite moduletest.pgn in the working directory, which is run as processTestsuite does.
[[nodiscard]] bool testAllModules(bool evaluateOnly);
