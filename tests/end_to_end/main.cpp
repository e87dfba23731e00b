// Runs the end-to-end tests on the program that the arguments name.
#include "engine_fixture.h"
#include "frontend/start_up.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engineCommand.assign(argv + 1, argv + argc);
    const ScratchDirectory keepsTheLogOutOfTheWay;
    initializeModules({});
    return RUN_ALL_TESTS();
}
