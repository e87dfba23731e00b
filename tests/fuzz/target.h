// What the fuzz targets share.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frontend/start_up.h"
#include "support/scratch_directory.h"

inline void require(bool condition) {
    if (!condition) std::abort();
}

// Starts the engine up on the first call.
inline std::string_view beginInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool started = [] {
        const ScratchDirectory keepsTheLogOutOfTheWay;
        initializeModules({});
        return true;
    }();
    return {reinterpret_cast<const char*>(data), size};
}
