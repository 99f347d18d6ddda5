#pragma once

#include "_common/Singleton.h"

/// The seconds played since its first use. It can be paused and sped up.
class GameTimer : public Singleton<GameTimer> {
public:
    GameTimer();

    double getCurTime();
    /// The time played since an earlier getCurTime().
    double getDuration(double since) { return getCurTime() - since; }

    /// Pauses nest: the clock runs again after as many resume() calls, or one resumeForce().
    void pause();
    void resume();
    void resumeForce();

    /// Switches between normal and tenfold speed.
    void changeSpeed();

private:
    double _dTotal = 0;
    double _dLastTick;
    int _nPauseDepth = 0;
    int _nSpeed = 1;
};
