// The state that the UCI commands share with each other and with the events of the running search.
#pragma once

#include <mutex>

#include "board/game.h"
#include "search/threads.h"

// A command holds it while it is handled, and so does a search event. It guards standard output and all below.
inline std::mutex uciMutex;

//                                 searching  pondering  bestMoveSent
//   idle                          no         no         yes
//   searching                     yes        no         no
//   pondering                     yes        yes        no
//   ponder search over, move held no         no         no
struct ProtocolState {
    bool searching = false;
    bool pondering = false;
    bool bestMoveSent = true;
};

inline ProtocolState protocolState;

// The game of the last "position" command.
inline PgnGame uciGame;

// What the next search starts from.
inline SearchContext searchTemplate;

inline void startNewGame() {
    newGameFlag = true;
    searchTemplate.previousSearchValue = 0;
}
