// Compressed table files held in memory, for tests that damage them.
#pragma once

#include <cstdint>
#include <vector>

#include "tablebase/table_file.h"

using FileImage = std::vector<std::uint8_t>;

// Makes the header's checksum right again, if the image holds the whole header.
void mendHeaderChecksum(FileImage& image);

// The image must outlive the file.
TableFile openImage(FileImage& image);
