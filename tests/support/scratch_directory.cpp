/*
 * Gives a test a working directory of its own, and reads and writes whole files.
 */
#include "support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

ScratchDirectory::ScratchDirectory() : previous(std::filesystem::current_path()) {
    std::string name = std::filesystem::temp_directory_path() / "talvek-XXXXXX";
    // Replaces the X's in place with a name that is not yet taken.
    if (mkdtemp(name.data()) == nullptr) std::abort();
    directory = name;
    std::filesystem::current_path(directory);
}

ScratchDirectory::~ScratchDirectory() {
    // With an error code these calls do not throw on a file system error, which would end the
    // program from within a destructor.
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(directory, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}
