#pragma once

#include "board_ai/PlayState.h"
#include "engine/scene/Node.h"

/// The card of a kind of quiz, anchored at its centre: what it is, how the player has done, and the button
/// that plays it.
class quizCell : public engine::Node {
public:
    static constexpr float HEIGHT = 246;

    static quizCell* create(float width, _TQUIZTYPE type);
    virtual bool init(float width, _TQUIZTYPE type);

private:
    using Node::init;

    void addTitle();
    void addScore();
    void addDescription();
    void play() const;

    _TQUIZTYPE _nType = QUIZ_VCT;
};
