// A value that threads share without a lock: always read and written whole, and ordering nothing else.
#pragma once

#include <atomic>

template <typename T>
class Relaxed {
public:
    constexpr Relaxed() = default;
    constexpr Relaxed(T initial) : value(initial) {}
    Relaxed(const Relaxed& other) : value(T{other}) {}

    Relaxed& operator=(T next) {
        value.store(next, std::memory_order_relaxed);
        return *this;
    }
    Relaxed& operator=(const Relaxed& other) { return *this = T{other}; }

    operator T() const { return value.load(std::memory_order_relaxed); }

private:
    std::atomic<T> value{};
};
