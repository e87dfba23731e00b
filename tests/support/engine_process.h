// A program that runs as a child process and is talked to over pipes, as a chess interface would.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Lines = std::vector<std::string>;

class EngineProcess {
public:
    explicit EngineProcess(const Lines& command);
    ~EngineProcess();  // kills it, unless it has been waited for
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    void send(std::string_view line);

    // Nothing at the end of its output. A program that stays silent for minutes hangs, and is killed.
    std::optional<std::string> readLine();

    // Up to and including the first line that starts with the prefix. Without one, the last line says so.
    Lines readUntil(std::string_view prefix);

    // Sends a "go" and gives its output, which ends with the last principal variation and the best move.
    Lines search(std::string_view go);

    // Everything that it has to say up to now, found by asking "isready". Not for use after an idle "stop".
    Lines synchronize();

    // Ends its input and waits for it. Gives the exit status, or -1 when a signal ended it.
    int finish(Lines* remainingOutput = nullptr);

    // A field of its status in /proc, such as "VmHWM" (peak memory in kB) or "Threads".
    long readStatus(std::string_view field) const;

private:
    pid_t process = -1;
    int input = -1;
    int output = -1;
    std::string unread;
};

// The word after the keyword in a line of output, or the number; empty, or -1, without the keyword.
std::string wordAfter(std::string_view line, std::string_view keyword);
long long numberAfter(std::string_view line, std::string_view keyword);

// The principal variation before the "bestmove" that ends the output of a search.
std::string lastInfoOf(const Lines& search);
