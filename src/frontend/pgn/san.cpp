/*
 * Translates between SAN and packed moves. To read, sanToMove cuts out the word, lets its first
 * letter choose one of three readers, and has ifMadeBy check the man on the from-square; whether
 * the move is legal is left to the caller. To write, moveToSan checks legality first and then
 * joins the move's text and its check mark. Both ways find the men that might move through
 * getCandidates.
 */
#include "frontend/pgn/san.h"

#include "board/attacks.h"
#include "board/legal_moves.h"
#include "board/make_move.h"
#include "common/text.h"

namespace {

constexpr std::size_t SAN_MAX_LENGTH = 15;

constexpr bool isFileLetter(char letter) {
    return letter >= 'a' && letter <= 'h';
}

constexpr bool isRankDigit(char digit) {
    return digit >= '1' && digit <= '8';
}

constexpr bool isOnBoard(Square square) {
    return square >= A1 && square <= H8;
}

// The bracket ends a move that closes a variation, as in (1. d4). '=' is not among these, since
// the promotion piece still has to be read.
constexpr bool endsSan(char character) {
    return character == '!' || character == '?' || character == '+' || character == '#' || character == ')' ||
           isWhiteSpace(character);
}

// The men of the kind that the side to move could bring to the target, pins aside.
Bitboard getCandidates(const Position& position, PieceCode kind, Square target) {
    // Looks outward from the target: a knight there would attack just the squares from which a
    // knight attacks it. This does not hold for pawns, which both callers handle elsewhere.
    return getPieceAttacks(kind, target, position.allPieces) & position.piecesOfCode[kind | position.activeColor];
}

// Most readings work the from-square out from the target alone, so another kind of man may stand on it.
Move ifMadeBy(const Position& position, PieceCode kind, Move move) {
    const PieceCode man = position.board[getFromSquare(move)];
    return man == NO_PIECE || kindOf(man) == kind ? move : NO_MOVE;
}

Move castlingSanToMove(const Position& position, std::string_view san) {
    const bool isLong = san.starts_with("O-O-O");
    // "O-O-" alone is neither castling, so a long one that was cut short is not taken for the
    // short one.
    const bool isShort = san.starts_with("O-O") && !san.starts_with("O-O-");
    if (!isLong && !isShort) return NO_MOVE;
    const Color us = position.activeColor;
    // Castling is coded as the king's own move, such as e1-g1, or e8-g8 for Black.
    return getPackedMove(relativeSquare(us, E1), relativeSquare(us, isLong ? C1 : G1));
}

// The squares that the characters between piece letter and target leave for the moving man.
Bitboard readOrigins(std::string_view hints) {
    // Without hints all squares remain. "b" leaves the b-file, "b8" one square, and the 'x' of a
    // capture changes nothing.
    Bitboard file = ~Bitboard{0};
    Bitboard rank = ~Bitboard{0};
    for (const char hint : hints) {
        if (isFileLetter(hint)) file = fileMask(hint - 'a');
        if (isRankDigit(hint)) rank = rankMask(hint - '1');
    }
    return file & rank;
}

Move pieceSanToMove(const Position& position, std::string_view san, PieceCode kind) {
    // Piece letter and target take three characters; with fewer, the length of the hints below
    // would wrap around.
    if (san.size() < 3) return NO_MOVE;
    const Square target = parseSquare(san[san.size() - 2], san.back());
    if (target == NO_SQUARE) return NO_MOVE;

    const Bitboard origins = readOrigins(san.substr(1, san.size() - 3));
    // A full from-square, as in Nb8d7, is taken at its word, even if the man there cannot reach
    // the target.
    if (!hasSeveralSquares(origins)) return getPackedMove(lowestSquare(origins), target);

    // SAN does not tell a man from a pinned one, so legality has to.
    Bitboard candidates = getCandidates(position, kind, target) & origins;
    // Drops illegal candidates from the highest down, until the highest is legal or one is left.
    // With knights on c3 and g1 and the first pinned, Ne2 comes out as g1-e2. The last one goes
    // untested, so a lone pinned man still gives a move, though an illegal one.
    while (hasSeveralSquares(candidates) && !isLegalMove(position, getPackedMove(highestSquare(candidates), target))) {
        candidates ^= squareBit(highestSquare(candidates));
    }
    return candidates == 0 ? NO_MOVE : getPackedMove(highestSquare(candidates), target);
}

// The letter may be of either case, as in a UCI move.
PieceCode readPromotion(std::string_view san) {
    if (san.size() < 4 || san[san.size() - 2] != '=') return NO_PIECE;
    const PieceCode piece = kindOf(parsePieceLetter(san.back()));
    // Any other letter after '=' counts as a queen.
    return piece == ROOK || piece == BISHOP || piece == KNIGHT ? piece : QUEEN;
}

Move pawnSanToMove(const Position& position, std::string_view san) {
    if (san.size() < 2) return NO_MOVE;
    const bool captures = san.size() >= 4 && san[1] == 'x';
    const Square target = captures ? parseSquare(san[2], san[3]) : parseSquare(san[0], san[1]);
    if (target == NO_SQUARE) return NO_MOVE;

    const int step = forwardStep(position.activeColor);
    // The file comes from the first letter and the rank from one step behind the target: White's
    // exd5 starts on e4.
    Square from = makeSquare(san[0] - 'a', rankOf(target)) - step;
    // A push finds its pawn further back when the nearer square is empty: e4 looks at e3, then
    // takes e2. A target on the mover's own first rank leads off the board, which the next line
    // refuses.
    if (!captures && isOnBoard(from) && position.board[from] == NO_PIECE) from -= step;
    return isOnBoard(from) ? getPackedMove(from, target, readPromotion(san)) : NO_MOVE;
}

// As much of the from-square as tells the move from the legal moves of like men to the same square.
std::string getDisambiguation(const Position& position, Move move) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    Bitboard rivals = 0;
    // The moving man is among the candidates himself and has to be left out. Pinned rivals do not
    // count, so they add no letter.
    for (const Square square : lowestFirst(getCandidates(position, kindOf(position.board[from]), to))) {
        if (square != from && isLegalMove(position, getPackedMove(square, to))) rivals |= squareBit(square);
    }
    if (rivals == 0) return "";

    std::string origin = squareToText(from);
    // The file is tried first, then the rank, then both. With queens on b2, b4 and d4 that can all
    // take on c3, the one on d4 is Qd, the one on b2 is Q2, and the one on b4 needs Qb4.
    if ((rivals & fileMask(fileOf(from))) == 0) return {origin.front()};
    if ((rivals & rankMask(rankOf(from))) == 0) return {origin.back()};
    return origin;
}

std::string pawnMoveToSan(Move move) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    std::string san;
    // A pawn changes its file only to capture. Going by the files covers en passant too, where the
    // target square is empty.
    if (fileOf(from) != fileOf(to)) san = {squareToText(from).front(), 'x'};
    san += squareToText(to);
    if (getNewPiece(move) != NO_PIECE) san += {'=', sanPieceLetters[getNewPiece(move)]};
    return san;
}

std::string pieceMoveToSan(const Position& position, Move move) {
    const Square to = getToSquare(move);
    if (isCastling(move, position)) return fileOf(to) == FILE_G ? "O-O" : "O-O-O";

    std::string san = {sanPieceLetters[position.board[getFromSquare(move)]]};
    san += getDisambiguation(position, move);
    if (position.board[to] != NO_PIECE) san += 'x';
    return san + squareToText(to);
}

const char* getCheckMark(Position position, Move move) {
    // The position is a copy, so the caller's stays as it was. After the move the other side is
    // active, and its king is the one tested.
    playMove(position, move);
    if (activeKingIsSafe(position)) return "";
    // Reached only in check, so a stalemate gets no mark.
    return generateLegalMoves(position).moveCount == 0 ? "#" : "+";
}

}  // namespace

Move sanToMove(std::string_view text, const Position& position) {
    text = text.substr(0, SAN_MAX_LENGTH);
    const std::string_view san(text.begin(), std::ranges::find_if(text, endsSan));
    if (san.empty()) return NO_MOVE;

    PieceCode kind = PAWN;
    Move move = NO_MOVE;
    // Case matters here: Bxc3 is a bishop's move, bxc3 a pawn's.
    switch (san.front()) {
        case 'K':
        case 'Q':
        case 'R':
        case 'B':
        case 'N':
            kind = parsePieceLetter(san.front());
            move = pieceSanToMove(position, san, kind);
            break;
        case 'O':
            kind = KING;
            move = castlingSanToMove(position, san);
            break;
        default:
            if (isFileLetter(san.front())) move = pawnSanToMove(position, san);
    }
    return ifMadeBy(position, kind, move);
}

std::string moveToSan(const Position& position, Move move) {
    const Square from = getFromSquare(move);
    if (!isLegalMove(position, move)) {
        return formatText("(illegal move: %s-%s)", squareToText(from).c_str(), squareToText(getToSquare(move)).c_str());
    }
    const bool byPawn = kindOf(position.board[from]) == PAWN;
    return (byPawn ? pawnMoveToSan(move) : pieceMoveToSan(position, move)) + getCheckMark(position, move);
}
