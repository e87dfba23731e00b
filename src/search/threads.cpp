#include "search/threads.h"

#include <pthread.h>

#include <cstdlib>

#include "common/log.h"
#include "search/mate_search.h"
#include "search/root_search.h"

namespace {

// Ample for the deepest line, and independent of the user's stack limit.
constexpr std::size_t THREAD_STACK_SIZE = 8 << 20;

std::array<SearchContext, MAX_THREADS> searchContexts;
std::array<ThreadTables, MAX_THREADS> threadTables;  // a slot that never searches is never touched
std::array<pthread_t, MAX_THREADS> searchThreads;

int numberOfThreads = 1;
std::span<SearchContext> activeContexts;
SearchTask* currentSearchTask = nullptr;  // from the start of a search until it has been waited for
bool evaluationTablesEmpty = true;        // of every thread: no search has run since they were emptied

bool isMateTask(const SearchTask& task) {
    return task.mode == SEARCH_TASK_MATE || task.mode == SEARCH_TASK_MATE_PROBLEM;
}

void endHelperThreads() {
    const std::span helpers = activeContexts.subspan(1);
    for (SearchContext& helper : helpers) helper.terminateRequest = true;
    for (const SearchContext& helper : helpers) pthread_join(searchThreads[helper.threadIndex], nullptr);
}

void runSearchTask(SearchContext& context, SearchTask& task) {
    MoveList mateMoves{};
    if (isMateTask(task)) {
        mateMoves = searchForMates(context, task.mateDepth);
    } else {
        searchRoot(context, task.mode == SEARCH_TASK_SOLUTIONS ? &task.solutions : nullptr);
    }
    if (context.threadIndex != 0) return;

    task.mateMoves = mateMoves;
    task.resultMove = context.bestMove;
    task.nodeCount = getTotalNodeCount();
    endHelperThreads();
}

void* searchThreadStart(void* context) {
    runSearchTask(*static_cast<SearchContext*>(context), *currentSearchTask);
    return nullptr;
}

// Writing the tables of a slot for the first time faults them in, which can take tens of milliseconds. A slot that
// never searches is never touched.
void faultInTables(int index) {
    SearchContext& context = searchContexts[index];
    if (context.tables != nullptr) return;
    ThreadTables& tables = threadTables[index];
    adviseHugePages(&tables, sizeof tables);
    clearEvaluationTables(tables.evaluation);
    tables.evaluationCache.slots.fill(0);
    clearHistory(tables.history);
    context.tables = &tables;
}

void prepareSlot(int index, const SearchContext& searchTemplate) {
    SearchContext& context = searchContexts[index];
    ThreadTables& tables = threadTables[index];
    faultInTables(index);
    if (context.weights != evaluationWeights) tables.evaluationCache.slots.fill(0);

    context = searchTemplate;
    context.threadIndex = index;
    context.weights = evaluationWeights;
    context.transpositionTable = &sharedTranspositionTable;
    context.tables = &tables;
    if (index > 0) {
        // A helper is of use for as long as thread 0 searches, however far ahead of it it gets.
        context.eventCallback = nullptr;
        context.limits = {.timeTarget = context.limits.timeTarget, .timeMaximum = context.limits.timeMaximum};
    }
}

void startThread(int index) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, THREAD_STACK_SIZE);
    const int error = pthread_create(&searchThreads[index], &attributes, searchThreadStart, &searchContexts[index]);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        logMessage("### Search thread could not be started. ###\n");
        std::_Exit(EXIT_FAILURE);  // without freeing the table under the threads that did start
    }
}

std::uint64_t sumOverThreads(Relaxed<std::uint64_t> SearchContext::* counter) {
    std::uint64_t sum = 0;
    for (const SearchContext& context : activeContexts) sum += context.*counter;
    return sum;
}

}  // namespace

void setNumberOfThreads(int count) {
    numberOfThreads = std::clamp(count, 1, MAX_THREADS);
}

void emptySearchTables() {
    waitForSearchThreads();
    if (!sharedTranspositionTable.untouched) resetTranspositionTable(sharedTranspositionTable);
    if (evaluationTablesEmpty) return;
    for (int index = 0; index < MAX_THREADS; ++index) {
        if (searchContexts[index].tables != nullptr) clearEvaluationTables(threadTables[index].evaluation);
    }
    evaluationTablesEmpty = true;
}

void prepareThreadTables() {
    for (int index = 0; index < numberOfThreads; ++index) faultInTables(index);
}

void startSearchThreads(SearchTask& task) {
    terminateSearchThreads();
    waitForSearchThreads();

    if (newGameFlag || isMateTask(task)) emptySearchTables();
    sharedTranspositionTable.untouched = false;
    evaluationTablesEmpty = false;
    for (int index = 0; index < numberOfThreads; ++index) prepareSlot(index, *task.context);
    newGameFlag = isMateTask(task);  // the next search would take its entries for scores

    // Thread 0 comes last, as it is the one to join the others.
    currentSearchTask = &task;
    activeContexts = std::span(searchContexts).first(numberOfThreads);
    for (int index = numberOfThreads - 1; index >= 0; --index) startThread(index);
}

void terminateSearchThreads() {
    for (SearchContext& context : activeContexts) context.terminateRequest = true;
}

void waitForSearchThreads() {
    if (currentSearchTask == nullptr) return;
    pthread_join(searchThreads[0], nullptr);
    currentSearchTask = nullptr;
}

void clearPonderMode() {
    for (SearchContext& context : activeContexts) context.ponderMode = false;
}

SearchContext& getMainSearchContext() {
    return searchContexts[0];
}

std::uint64_t getTotalNodeCount() {
    return sumOverThreads(&SearchContext::nodeCount);
}

std::uint64_t getTotalNewEntries() {
    return sumOverThreads(&SearchContext::newEntries);
}
