/*
 * Walks two move trees in step and stops at the first difference. Pairs of nodes still to be
 * compared wait on an explicit stack, so a long game does not deepen the call stack.
 */
#include "support/game_tree.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/text.h"

namespace {

bool areAlike(const MoveNode& first, const MoveNode& second) {
    // White space must still match in number, as equal compares character by character: a line
    // break may stand for one space, not for two.
    const auto unwrapped = [](char character) { return isWhiteSpace(character) ? ' ' : character; };
    return first.move == second.move && first.position == second.position && first.glyphs == second.glyphs &&
           std::ranges::equal(first.comment, second.comment, {}, unwrapped, unwrapped);
}

}  // namespace

bool haveSameMoves(const PgnGame& first, const PgnGame& second) {
    std::vector<std::pair<const MoveNode*, const MoveNode*>> pending = {{first.firstMove, second.firstMove}};
    while (!pending.empty()) {
        const auto [one, other] = pending.back();
        pending.pop_back();
        if (one == nullptr && other == nullptr) continue;
        if (one == nullptr || other == nullptr || !areAlike(*one, *other)) return false;
        pending.emplace_back(one->next, other->next);
        pending.emplace_back(one->alternative, other->alternative);
    }
    return true;
}
