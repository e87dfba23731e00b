// The danger to each king: its shelter, and the attack that has gathered around it.
#include "board/piece_attacks.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// Steps up the kingDanger curve.
constexpr int MAX_ATTACKER_DANGER = 25;
constexpr int KING_ZONE_ATTACK = 3;
constexpr int UNDEFENDED_NEIGHBOUR = 3;
constexpr int QUEEN_CONTACT_CHECK = 3;

// Two storming pawns count as one attacker; a pawn right in front of the king shields it.
template <Color Us>
int countAttackers(const Position& position, const EvalInfo& info) {
    constexpr Color Them = opponent(Us);
    // The halving below rounds down, so a lone storming pawn adds nothing, while one piece and two
    // such pawns already make the two attackers that getAttackPenalty requires.
    const Bitboard storm = position.piecesOfCode[PAWN | Them] & kingZonePawnAttackers[position.kingSquare[Us]][Them] &
                           ~shiftForward<Us>(position.piecesOfCode[KING | Us]);
    return info.kingAttack[Them].kingAttackers + countSetBits(storm) / 2;
}

template <Color Us>
int countSafeChecks(const Position& position, const EvalInfo& info) {
    const SideAttacks& enemy = info.attacks[opponent(Us)];
    const Square king = position.kingSquare[Us];
    // The king's own attacks are missing from attackedSquares, so a square that he alone guards
    // counts as safe for a check.
    const Bitboard safe = ~(info.attacks[Us].attackedSquares | position.piecesOfColor[opponent(Us)]);
    const Bitboard straight = getRookAttacks(king, position.allPieces) & safe;
    const Bitboard diagonal = getBishopAttacks(king, position.allPieces) & safe;
    // Lines drawn from the king find the squares that give check. Squares are counted for each
    // kind of piece: two rooks that reach the same one count once, a queen and a rook twice.
    return countSetBits(enemy.queens & (straight | diagonal)) + countSetBits(enemy.rooks & straight) +
           countSetBits(enemy.bishops & diagonal) + countSetBits(enemy.knights & getKnightAttacks(king) & safe);
}

// The squares next to the king that nothing else defends; worst are those where a supported queen can land.
template <Color Us>
int rateUndefendedNeighbours(const Position& position, const EvalInfo& info) {
    constexpr Color Them = opponent(Us);
    const Bitboard undefended = getKingAttacks(position.kingSquare[Us]) & ~info.attacks[Us].attackedSquares;
    const Bitboard queens = undefended & info.attacks[Them].queens;
    // The enemy king has to be added here because SideAttacks leaves kings out, yet he can support
    // a queen as well as a piece can.
    const Bitboard others = undefended & (info.attacks[Them].withoutQueens | getKingAttacks(position.kingSquare[Them]));
    const int tempo = position.activeColor == Them ? 2 : 1;
    // With two such squares in the queen's reach, one of them also covered by a knight, this gives
    // 6 + 6 = 12 if the attacker is to move and 6 + 3 = 9 if not.
    return UNDEFENDED_NEIGHBOUR * countSetBits(queens | others) +
           QUEEN_CONTACT_CHECK * tempo * countSetBits(queens & others);
}

template <Color Us>
int getAttackPenalty(const Position& position, const EvalInfo& info, int shelterPenalty) {
    const KingAttack& attack = info.kingAttack[opponent(Us)];
    if (attack.kingZoneAttacks == 0) return 0;
    const int attackers = countAttackers<Us>(position, info);
    if (attackers < 2) return 0;

    // A poor shelter counts again here, on top of its direct penalty in getKingPenalty: 30
    // centipawns add 3 steps. Three attackers of total weight 10 add 15.
    const int danger = kingSquareDanger[relativeSquare(Us, position.kingSquare[Us])] + shelterPenalty / 9 +
                       std::min(attackers * attack.weight / 2, MAX_ATTACKER_DANGER) +
                       KING_ZONE_ATTACK * attack.kingZoneAttacks + rateUndefendedNeighbours<Us>(position, info) +
                       countSafeChecks<Us>(position, info);
    // The sum must not be negative: as an unsigned number it would become huge and select the last
    // entry, the same one that any excessive danger gets.
    return kingDanger[std::min<std::size_t>(danger, kingDanger.size() - 1)];
}

template <Color Us>
int getKingPenalty(const Position& position, const EvalInfo& info, KingShelterCache& shelterCache) {
    const int shelterPenalty = getKingShelterValue(position, Us, shelterCache);
    return shelterPenalty + getAttackPenalty<Us>(position, info, shelterPenalty);
}

}  // namespace

PackedScore evaluateKingSafety(const Position& position, const EvalInfo& info, KingShelterCache& shelterCache) {
    // Black's penalty comes first because scores are from White's view. The endgame half is 0, so
    // king danger fades as pieces leave the board.
    return packScore(
        getKingPenalty<BLACK>(position, info, shelterCache) - getKingPenalty<WHITE>(position, info, shelterCache), 0);
}
