#pragma once

#include <string>

#include "engine/scene/NineSlice.h"
#include "game/board/badukBoard.h"

/// The middle of a game's final position in miniature, in a rounded frame. Making one has no effect on the
/// game.
class clippingBoard : public engine::NineSlice {
public:
    static clippingBoard* create(engine::Size size, const std::string& record);
    bool init(engine::Size size, const std::string& record);

    badukBoard* getBoardView() const { return _pBoard; }

private:
    badukBoard* _pBoard = nullptr;
};
