// The UCI command loop.
#pragma once

#include <cstdio>

// Handles line after line until "quit" or the end of the input. No search is running when it returns.
void acceptUciCommands(std::FILE* input);
