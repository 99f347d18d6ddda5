#pragma once

#include "game/panels/panelUser.h"

class LabelEx;

/// The title of a quiz: its kind, its task, and the keys that lead to the others of its kind.
class panelQuizTitle : public panelUser {
public:
    void resetQuizSubStitle(int usedMoves) override;

protected:
    void build() override { makeQuizTitleUI(); }

private:
    void makeQuizTitleUI();
    void addQuizKeys();
    void askForNumber();
    void startNumbered(int number);
    /// Starts the nearest quiz that can be read: before this one for -1, after it for 1.
    void startNeighbour(int direction);

    LabelEx* _pSubtitle = nullptr;
};
