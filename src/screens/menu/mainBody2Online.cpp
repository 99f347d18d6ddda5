/*
 * Puts the online buttons above the player's panel, and brings the rank number on them up to date
 * whenever the page is told of changed player information.
 */
#include "screens/menu/mainBody2Online.h"

#include "screens/menu/onlineBtnLayer.h"

mainBody2Online* mainBody2Online::create(engine::Size size) {
    return engine::create<mainBody2Online>(size);
}

bool mainBody2Online::init(engine::Size size) {
    if (!mainBodyBase::init(size)) return false;
    _pButtons = onlineBtnLayer::create(getUpperPanelSize());
    addPanels(_pButtons, false);
    return true;
}

void mainBody2Online::changeGCInfo() {
    matchPageBase::changeGCInfo();
    _pButtons->setRankNo();
}
