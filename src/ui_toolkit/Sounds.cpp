/*
 * Passes an effect's number on to the sound manager's normal group.
 */
#include "ui_toolkit/Sounds.h"

#include "_common/media/SoundManager.h"

void playFx(TSOUND_ID effect) {
    SoundManager::getInstance()->playEffect(SoundManager::EFFECT_NORMAL, effect);
}
