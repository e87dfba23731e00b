/*
 * Runs a program with its standard input and output joined to two pipes and talks to it in lines.
 * Reading gathers chunks in `unread` and hands out one line at a time, and the methods that wait
 * for an answer are built on that. After finish the process number is -1, so the destructor has
 * only the output left to close.
 */
#include "support/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "frontend/uci/words.h"
#include "support/scratch_directory.h"

namespace {

constexpr int SILENCE_LIMIT_MS = 180'000;

}  // namespace

EngineProcess::EngineProcess(const Lines& command) {
    // Writing to a program that has already ended then fails with an error, on which send gives
    // up, instead of ending the tests. The setting holds for the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Without O_CLOEXEC a child started later would inherit these ends, and closing the input here
    // would no longer end it for this child. The copies that dup2 makes do not carry the flag, so
    // they survive execvp.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (process = fork()) < 0) std::abort();
    if (process == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While the parent held the child's writing end open, reading would never come to the end of
    // the output.
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
}

EngineProcess::~EngineProcess() {
    if (process > 0) {
        // Killing first keeps finish from waiting for a program that ignores the end of its input.
        kill(process, SIGKILL);
        finish();
    }
    close(output);
}

void EngineProcess::send(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    // A pipe may take only part of the text at a time.
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = write(input, rest.data(), rest.size());
        if (written < 0) return;
        rest.remove_prefix(written);
    }
}

std::optional<std::string> EngineProcess::readLine() {
    while (unread.find('\n') == std::string::npos) {
        pollfd waiting = {.fd = output, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, SILENCE_LIMIT_MS) == 0 && process > 0) kill(process, SIGKILL);
        char buffer[4096];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0 && unread.empty()) return std::nullopt;
        // At the end of the output a newline completes a last line that lacks one. The next call
        // then finds nothing unread and gives nothing.
        unread += count > 0 ? std::string_view(buffer, count) : "\n";
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

Lines EngineProcess::readUntil(std::string_view prefix) {
    Lines lines;
    while (const std::optional<std::string> line = readLine()) {
        lines.push_back(*line);
        if (line->starts_with(prefix)) return lines;
    }
    lines.emplace_back("(the output ended)");
    return lines;
}

Lines EngineProcess::search(std::string_view go) {
    send(go);
    return readUntil("bestmove");
}

Lines EngineProcess::synchronize() {
    send("isready");
    Lines lines = readUntil("readyok");
    // When the output ended early, the last line says so and is kept for the caller to see.
    if (lines.back() == "readyok") lines.pop_back();
    return lines;
}

int EngineProcess::finish(Lines* remainingOutput) {
    close(input);
    // Draining comes before waiting, as a program blocked on a full pipe would never exit.
    while (const std::optional<std::string> line = readLine()) {
        if (remainingOutput != nullptr) remainingOutput->push_back(*line);
    }
    int status = 0;
    waitpid(process, &status, 0);
    process = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// To be called before finish, which forgets the process number.
long EngineProcess::readStatus(std::string_view field) const {
    const std::string status = readFile("/proc/" + std::to_string(process) + "/status");
    return static_cast<long>(numberAfter(status, std::string(field) + ':'));
}

std::string wordAfter(std::string_view line, std::string_view keyword) {
    std::string_view rest = getTextAfterKeyword(line, keyword).value_or("");
    return std::string(getToken(rest));
}

long long numberAfter(std::string_view line, std::string_view keyword) {
    return getIntegerAfterKeyword(line, keyword).value_or(-1);
}

std::string lastInfoOf(const Lines& search) {
    return search.size() >= 2 ? search[search.size() - 2] : "";
}
