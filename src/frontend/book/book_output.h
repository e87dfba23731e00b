// Puts a finished book into the working directory.
#pragma once

#include "frontend/book/book.h"

// Replaces both files of an earlier book or neither, even when interrupted. False after one line on standard error.
[[nodiscard]] bool closeBook(const Book& book);
