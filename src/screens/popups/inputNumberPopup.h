#pragma once

#include <functional>

#include "board_ai/PlayState.h"
#include "screens/popups/inputPopupBase.h"

class LabelEx;

/// Takes a number within a range on a keypad of its own: a friend room, which it enters, or a quiz.
class inputNumberPopup : public inputPopupBase {
public:
    static inputNumberPopup* create(TGAME_TYPE purpose, int minimum, int maximum);
    virtual bool init(TGAME_TYPE purpose, int minimum, int maximum);

    /// Gets the number of a quiz.
    std::function<void(int)> _fnResult;

private:
    using Node::init;

    void makeKeyboard();
    void addKey(Node* keyboard, int key, int column, float y);
    void onKey(int key);
    void changeNumber();
    void onOk() override;

    TGAME_TYPE _nPurpose = TGAME_ONLINE;
    int _nMin = 0;
    int _nMax = 0;
    int _nNumber = 0;
    LabelEx* _pNumber = nullptr;
};
