#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "robustness/support/Round.h"

class Driver;
namespace engine {
class Node;
}

/// The monkey's gestures. It remembers the buttons that it has tapped and leans towards the others, which
/// is what takes it everywhere.
class Hand {
public:
    Hand(std::optional<Driver>& driver, Dice& dice) : _driver(driver), _dice(dice) {}

    void tapButton();
    /// Twice at the same place, up to a few frames apart.
    void doubleTapButton();
    /// Holds two buttons, and lets go of them within one frame.
    void tapTwoButtons();
    /// Holds a button while the back key is pressed and time passes.
    void holdButton();
    void tapAnywhere();
    /// Picks a point near the middle of the board and asks for a stone there, if that is on offer.
    void putStone();
    void drag();
    void pinch();
    void turnWheel();
    /// False when nothing is being edited.
    bool type();

    /// Whether a touch on the middle of the node would get to it.
    bool canReach(const engine::Node* node) const;

private:
    engine::Point anyPoint();
    /// Some point, when no button can be reached.
    engine::Point aimAtButton();

    std::optional<Driver>& _driver;
    Dice& _dice;
    std::map<std::string, int> _taps;
};
