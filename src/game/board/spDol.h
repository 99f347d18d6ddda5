#pragma once

#include "board_ai/board/Pos.h"
#include "engine/scene/Sprite.h"

class LabelEx;

/// One stone or mark, with its move number if that is enabled.
class spDol : public engine::Sprite {
public:
    static spDol* create(KIVO::TDOLTYPE type);
    virtual bool init(KIVO::TDOLTYPE type);

    KIVO::TDOLTYPE getType() const { return _nType; }
    /// Shows another stone or mark, at that type's own scale; a type that has no picture hides the sprite.
    void change(KIVO::TDOLTYPE type);

    /// A number below 1 is not shown.
    void setNumber(int number);
    void enableNum(bool on);
    /// Highlights the number as that of the last move.
    void setSpecialNumColor(bool on);

    /// The two halves of `render`.
    void renderPicture(engine::Renderer& renderer, const engine::DrawState& parentState);
    void renderNumber(engine::Renderer& renderer, const engine::DrawState& parentState);

private:
    void refreshNumber();

    KIVO::TDOLTYPE _nType = KIVO::DOL_EMPTY;
    int _nNumber = 0;
    bool _bNumEnabled = false;
    bool _bSpecialNum = false;
    LabelEx* _pNumber = nullptr;
};
