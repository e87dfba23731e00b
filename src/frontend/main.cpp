#include "frontend/start_up.h"

int main(int argc, char** argv) {
    initializeModules(parseCommandLine({argv, argv + argc}));
    return 0;
}
