#pragma once

#include <functional>

#include "engine/scene/Node.h"

class LabelEx;

/// The clock of one side, a bar anchored at its bottom left. A quick move earns time for the next one, and a
/// slow move costs.
class timeProgress : public engine::Node {
public:
    static constexpr double MIN_LIMIT = 25;
    static constexpr double MAX_LIMIT = 50;
    /// The seconds that are counted down to the callback.
    static constexpr int WARNING_SECONDS = 5;

    static timeProgress* create(float width);
    bool init(float width);

    /// Starts or stops counting. Stopping a running clock ends the move and grants its bonus, unless
    /// `noBonus`.
    void enable(bool on, bool noBonus);
    void setFull();
    void update(float seconds) override;

    bool isRunning() const { return _bRunning; }
    double getRemaining() const;

    /// Gets each of the last seconds once, and 0 whenever the time is found to be up.
    std::function<void(int seconds)> _fnCallback;

private:
    using Node::init;

    void setRate();

    Node* _pBar = nullptr;
    LabelEx* _pSeconds = nullptr;
    bool _bRunning = false;
    double _fLimit = MIN_LIMIT;
    double _fElapsed = 0;
    int _nLastSecond = 100;
};
