#include "tablebase/table_file.h"

#include <sys/types.h>

static_assert(sizeof(off_t) == 8, "plain six-man tables exceed 2 GB: build with _FILE_OFFSET_BITS=64");

TableFile openTableFile(const std::string& path) {
    // The system would read the name only up to a zero byte, and open something else.
    if (path.find('\0') != std::string::npos) return nullptr;
    TableFile file(std::fopen(path.c_str(), "rb"));
    // Whole blocks are read, so a buffer would only cost memory for each of hundreds of files.
    if (file) std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

std::optional<std::uint64_t> getFileLength(const TableFile& file) {
    const off_t end = fseeko(file.get(), 0, SEEK_END) == 0 ? ftello(file.get()) : -1;
    if (end < 0) return std::nullopt;
    return end;
}

std::optional<std::size_t> readFileAt(const TableFile& file, std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return std::nullopt;
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return count;
}
