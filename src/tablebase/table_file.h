// Reading a table file, plain or compressed, at 64-bit offsets.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

// The unit in which tables are compressed, read and cached.
constexpr std::uint32_t TB_BLOCK_SIZE = 8192;

using BlockBuffer = std::array<std::uint8_t, TB_BLOCK_SIZE>;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using TableFile = std::unique_ptr<std::FILE, CloseFile>;

// Null when the file cannot be opened.
TableFile openTableFile(const std::string& path);

std::optional<std::uint64_t> getFileLength(const TableFile& file);

// The number of bytes read, which falls short at the end of the file; nothing after an error.
std::optional<std::size_t> readFileAt(const TableFile& file, std::uint64_t offset, std::span<std::uint8_t> bytes);
