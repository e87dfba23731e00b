// What the entries of a table mean on the engine's scale of scores. Callers hold tablebaseLock.
#pragma once

#include <cstdint>
#include <optional>

#include "tablebase/descriptors.h"

// A draw or a mate score for the side to move; nothing when the entry is unreadable or holds no value.
// The side must be registered.
std::optional<int> readTablebaseValue(TableSide tableSide, std::uint64_t index);
