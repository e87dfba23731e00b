#include "tablebase/tablebase.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "common/log.h"
#include "tablebase/cache.h"
#include "tablebase/entries.h"
#include "tablebase/index.h"
#include "tablebase/placement.h"
#include "tablebase/registry.h"

namespace {

constexpr int TB_DEFAULT_CACHE_MB = 4;

// Most probes are over sooner than a thread could go to sleep. A waiting thread still yields, as the holder may be
// reading a file.
struct SpinLock {
    std::atomic_flag held;

    void lock() {
        while (held.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { held.clear(std::memory_order_release); }
};

// Guards the index tables, the registry with its open files, and the cache.
constinit SpinLock tablebaseLock;

}  // namespace

void initializeModuleTablebase(const char* pathList) {
    if (pathList != nullptr) initializeTablebases(pathList);
}

bool initializeTablebases(std::string_view pathList) {
    const std::lock_guard guard(tablebaseLock);
    initializeIndexTables();
    // A cache that cannot be had leaves the earlier tables with their own blocks, so it comes first.
    if (!initializeTablebaseCache(TB_DEFAULT_CACHE_MB)) return false;
    if (!registerTablebases(pathList)) {
        logMessage("### Error while looking for tablebases in %s ###\n", std::string(pathList).c_str());
        tablebasesAvailable = false;
        return false;
    }
    tablebasesAvailable = true;
    return true;
}

bool setTablebaseCacheSize(int megabytes) {
    const std::lock_guard guard(tablebaseLock);
    // A negative size turns into one that no machine has.
    return initializeTablebaseCache(static_cast<std::uint32_t>(megabytes));
}

int probeTablebase(const Position& position) {
    if (position.castlingRights != 0) return TABLEBASE_UNKNOWN;  // no table knows of castling
    const std::optional<TableSide> tableSide = findTableSide(position);
    if (!tableSide) return TABLEBASE_UNKNOWN;

    const std::lock_guard guard(tablebaseLock);
    if (!tablebaseSideIsRegistered(*tableSide)) return TABLEBASE_UNKNOWN;
    return readTablebaseValue(*tableSide, getTableIndex(position, tableSide->side)).value_or(TABLEBASE_UNKNOWN);
}
