// What each man is worth on each square, its material value included.
#pragma once

// Fills pieceSquareTable from the weights as they stand; later changes to them do not reach it.
void initializePieceSquareTables();
