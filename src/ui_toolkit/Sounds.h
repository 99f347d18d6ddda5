#pragma once

/// The game's music and sound effects, by the numbers under which they are registered.
enum TSOUND_ID {
    BGM_GAME = 100,
    FX_AI_LEVEL = 500,
    FX_CLICK,
    FX_GAME_CANCEL,
    FX_GAME_LOSE,
    FX_GAME_START,
    FX_GAME_WIN,
    FX_ITEM,
    FX_MSG_NOTI,
    FX_NOT_INPUT,
    FX_OPEN_POPUP,
    FX_PUTDOL,
    FX_QUIZ_FAIL,
    FX_QUIZ_START,
    FX_QUIZ_SUCC,
    FX_RANK_STEP,
    FX_RANKUP,
    FX_RESET,
    FX_REWIND,
    FX_SCROLL,
    FX_TIMEOUT,
    FX_USE_HINT,
    FX_WATCH,
};

/// Plays an effect of the normal group once, at full volume.
void playFx(TSOUND_ID effect);
