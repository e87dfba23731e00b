// Time stamps in milliseconds. Only differences between them mean anything.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

using Milliseconds = std::int64_t;

// Elapsed time, which setting the system's clock does not disturb.
inline Milliseconds getTimestamp() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Processor time of all threads together. std::clock would wrap after 36 minutes in the 32-bit build.
inline Milliseconds getProcessTimestamp() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Milliseconds{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}
