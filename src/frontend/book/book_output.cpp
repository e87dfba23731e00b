#include "frontend/book/book_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/log.h"
#include "common/text.h"
#include "frontend/book/held_interrupts.h"

namespace {

// A name beside one of the book's own. Whatever still has it in the end is removed.
struct TemporaryName {
    std::string path;

    TemporaryName(const char* name, const char* suffix) : path(formatText("%s.%d.%s", name, getpid(), suffix)) {}
    ~TemporaryName() { unlink(path.c_str()); }
};

bool writeCopy(const WorkFile& file, const TemporaryName& copy) {
    std::FILE* stream = std::fopen(copy.path.c_str(), "wb");
    // Some failures show only when the data reach the disk, and that must be before the earlier book is gone.
    const bool written = stream != nullptr &&
                         (file.size == 0 || std::fwrite(file.bytes, 1, file.size, stream) == file.size) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    if (!written) reportFileError(file.name, errno);
    if (stream != nullptr) std::fclose(stream);
    return written;
}

bool putInPlace(const TemporaryName& copy, const char* name) {
    return std::rename(copy.path.c_str(), name) == 0 || reportFileError(name, errno);
}

bool isDirectory(const char* name) {
    struct stat status;
    return lstat(name, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool closeBook(const Book& book) {
    const HeldInterrupts untilAllIsTidy;
    const TemporaryName newIndex(BOOK_INDEX_FILE, "new");
    const TemporaryName newMoves(BOOK_MOVES_FILE, "new");
    if (!writeCopy(book.indexFile, newIndex) || !writeCopy(book.movesFile, newMoves)) return false;

    // An index is worthless without its own moves, so the earlier one is set aside until those are in place too.
    if (isDirectory(BOOK_INDEX_FILE)) return reportFileError(BOOK_INDEX_FILE, EISDIR);
    TemporaryName oldIndex(BOOK_INDEX_FILE, "old");
    const bool hasOldIndex = std::rename(BOOK_INDEX_FILE, oldIndex.path.c_str()) == 0;
    if (!hasOldIndex && errno != ENOENT) return reportFileError(BOOK_INDEX_FILE, errno);
    if (putInPlace(newIndex, BOOK_INDEX_FILE) && putInPlace(newMoves, BOOK_MOVES_FILE)) return true;

    unlink(BOOK_INDEX_FILE);
    // If it cannot even be put back, it is better left under the wrong name than removed.
    if (hasOldIndex && std::rename(oldIndex.path.c_str(), BOOK_INDEX_FILE) != 0) oldIndex.path.clear();
    return false;
}
