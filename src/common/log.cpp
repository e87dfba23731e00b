/*
 * Formats printf-style messages and sends them to standard output, the log file or both, depending
 * on the mode that initializeLog stored. Until it is called, the mode is that of a program not
 * speaking UCI.
 */
#include "common/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/text.h"

namespace {

constexpr const char* LOG_FILE = "talvek.log";

bool uciMode = false;

void writeToStandardOutput(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// A line of its own, so that it runs into neither the next protocol line nor the next line of a report.
void reportLogFailure(const char* action) {
    writeToStandardOutput(formatText("Could not %s file '%s'.\n", action, LOG_FILE));
}

// Opens and closes the file for every message, so that what was logged has left the program's
// buffers even if it dies later.
void appendToLogFile(const std::string& text) {
    std::FILE* file = std::fopen(LOG_FILE, "a");
    if (file == nullptr) {
        reportLogFailure("open");
        return;
    }
    std::fputs(text.c_str(), file);
    if (std::fclose(file) != 0) reportLogFailure("close");
}

}  // namespace

void initializeLog(bool speaksUci) {
    uciMode = speaksUci;
    // Opening for writing cuts the file to nothing. A failure is passed over here; the next append
    // that cannot open the file reports it.
    if (std::FILE* file = std::fopen(LOG_FILE, "w")) std::fclose(file);
}

void logMessage(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatTextFromList(format, arguments);
    va_end(arguments);

    if (uciMode) {
        appendToLogFile(text);
    } else {
        writeToStandardOutput(text);
    }
}

void logReport(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatTextFromList(format, arguments);
    va_end(arguments);

    if (!uciMode) writeToStandardOutput(text);
    appendToLogFile(text);
}

bool reportFileError(const char* path, const char* cause) {
    // Standard error keeps this out of the UCI protocol and works without the log file.
    std::fprintf(stderr, "%s: %s\n", path, cause);
    return false;
}

bool reportFileError(const char* path, int cause) {
    return reportFileError(path, std::strerror(cause));
}

void logMoveWithValue(Move move) {
    logMessage("%s (%d)\n", moveToLongText(move).c_str(), getMoveValue(move));
}

void haltWithMessage() {
    logMessage("\nProgram halted. Hit RETURN to continue.");
    // Blocks until a character or the end of the input arrives, then returns to the caller.
    std::getchar();
}
