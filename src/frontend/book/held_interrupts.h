// Keeps the user from ending the program while files are in a state that must not be left behind.
#pragma once

#include <csignal>
#include <initializer_list>

// A signal that arrives while the object lives takes effect when it is gone. No other thread may be running.
class HeldInterrupts {
public:
    HeldInterrupts() {
        sigset_t held;
        sigemptyset(&held);
        for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, number);
        pthread_sigmask(SIG_BLOCK, &held, &previous);
    }
    ~HeldInterrupts() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
    sigset_t previous;
};
