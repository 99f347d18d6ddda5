/*
 * Points current() at the newest state; destroying an older one leaves that pointer alone.
 */
#include "board_ai/PlayState.h"

PlayState PlayState::_sInitial{Unregistered{}};
constinit std::atomic<PlayState*> PlayState::_pCurrent = &_sInitial;

PlayState::PlayState() {
    _pCurrent = this;
}

PlayState::~PlayState() {
    PlayState* self = this;
    _pCurrent.compare_exchange_strong(self, &_sInitial);
}
