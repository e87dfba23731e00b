/*
 * Runs the unit tests from a scratch directory, once the engine's modules are initialized.
 */
#include <gtest/gtest.h>

#include "frontend/start_up.h"
#include "support/scratch_directory.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ScratchDirectory keepsTheLogOutOfTheWay;
    initializeModules({});
    return RUN_ALL_TESTS();
}
