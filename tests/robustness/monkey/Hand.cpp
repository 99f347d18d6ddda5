/*
 * Turns dice rolls into touches, wheel turns and text for the driver. The gestures get their
 * places from aimAtButton() or anyPoint(); the former keeps a tap count for each button identity
 * and prefers low counts, so choices depend on all earlier gestures that aimed at a button. Places
 * are worked out from the nodes shown at that moment, so a gesture aims just before it touches.
 */
#include "robustness/monkey/Hand.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "engine/ui/Reach.h"
#include "game/board/badukBoard.h"
#include "game/board/gameArea.h"
#include "support/ui/Driver.h"
#include "ui_toolkit/button/woodTextButton.h"

using engine::Node;
using engine::Point;

namespace {

/// Of this many buttons picked at random, the one that was tapped least is chosen.
constexpr int kRivalButtons = 3;

constexpr std::array kTexts{"a",    "Kivo",   " ",       "%s%n%d",   "'\"\\",
                            "|&=+", "\": \"", "오목",    "五目並べ", "Рэндзю",
                            "😀",    "\n\t",   "e\u0301", "<b>",      "WWWWWWWWWWWWWWWWWWWW"};
constexpr int kEditKeyCount = static_cast<int>(engine::EditKey::Enter) + 1;

Point middleOf(const Node* node) {
    return node->worldBounds().center();
}

/// The same for a button wherever its screen is built again, and for its kin in each row of a list.
std::string identityOf(const Node* button) {
    // Rounding keeps tiny layout differences from making a new identity: a button at (10.4, 20.6)
    // begins with "10,21", followed by the type names of itself and its ancestors. The position is
    // the node's own, not that in the world, so rows of a list share one count.
    const Point at = button->position();
    std::string identity = std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
    for (const Node* node = button; node; node = node->parent()) identity += typeid(*node).name();
    return identity;
}

}  // namespace

Point Hand::anyPoint() {
    const engine::Size screen = engine::designSize();
    return {_dice.between(0, screen.width), _dice.between(0, screen.height)};
}

bool Hand::canReach(const Node* node) const {
    const Point middle = middleOf(node);
    return engine::Rect({}, engine::designSize()).contains(middle) && engine::isReachableAt(*node, middle);
}

Point Hand::aimAtButton() {
    std::vector<Node*> nodes = _driver->shownNodes();
    std::erase_if(nodes, [](const Node* node) { return !node->isTouchEnabled(); });

    const Node* choice = nullptr;
    int* fewestTaps = nullptr;
    // The loop's step also runs after a continue, so a button that cannot be reached is thrown out
    // without counting as a rival. It ends after three reachable ones or when none are left.
    for (int rivals = 0; rivals < kRivalButtons && !nodes.empty(); nodes.pop_back()) {
        // Moving the pick to the back lets pop_back() remove it, so no node is drawn twice.
        std::swap(_dice.pick(nodes), nodes.back());
        if (!canReach(nodes.back())) continue;
        ++rivals;
        // A button met for the first time starts at 0. The pointer kept to this count stays valid
        // while later rivals are added, since a std::map does not move its elements.
        int& taps = _taps[identityOf(nodes.back())];
        // A tie keeps the earlier pick: with counts 5, 2, 2 the second button wins.
        if (choice && taps >= *fewestTaps) continue;
        choice = nodes.back();
        fewestTaps = &taps;
        // Now and then any button will do, or a much-used way out would never be taken.
        if (_dice.oneIn(kRivalButtons)) break;
    }
    // Without a choice fewestTaps is still null, so this return must come before the count is
    // raised.
    if (!choice) return anyPoint();
    // Counts the aim, whatever the gesture then does, so holds and drags weigh like taps.
    ++*fewestTaps;
    return middleOf(choice);
}

void Hand::tapButton() {
    _driver->tap(aimAtButton());
}

void Hand::doubleTapButton() {
    // Aimed once for both taps, as a second aim could pick another button.
    const Point place = aimAtButton();
    engine::Input& input = _driver->director().input();
    input.touchDown(0, place);
    input.touchUp(0, place);
    for (int frames = _dice.below(4); frames > 0; --frames) _driver->frame();
    _driver->tap(place);
}

void Hand::tapTwoButtons() {
    const Point first = aimAtButton();
    _driver->press(first, 0);
    // Aimed with the first finger already down, so the choice reflects whatever that press has
    // changed.
    _driver->press(aimAtButton(), 1);
    // Goes straight to the input, so that no frame passes before the second finger lifts.
    _driver->director().input().touchUp(0, first);
    _driver->release(1);
}

void Hand::holdButton() {
    _driver->press(aimAtButton());
    _driver->back();
    _driver->advance(_dice.between(0, 0.5f));
    _driver->release();
}

void Hand::tapAnywhere() {
    _driver->tap(anyPoint());
}

void Hand::putStone() {
    constexpr int kMargin = 4;
    const std::vector<woodTextButton*> buttons = _driver->findAll<woodTextButton>();
    const auto put = std::ranges::find(buttons, woodTextButton::PUT, &woodTextButton::getType);
    // The button must exist before it is dereferenced, and the board before its view is used
    // below.
    if (put == buttons.end() || !canReach(*put) || !gameArea::_this) return;

    const Point button = middleOf(*put);
    // Keeps 4 lines clear on each side; a board of 15 lines would give 4 to 10.
    const auto line = [this] { return kMargin + _dice.below(KIVO::BOARD_SIZE - 2 * kMargin); };
    _driver->tap(gameArea::_this->getBoardView()->toWorld(BoardPicture::getPtPosFromPos({line(), line()})));
    _driver->tap(button);
}

void Hand::drag() {
    const Point from = _dice.oneIn(2) ? aimAtButton() : anyPoint();
    _driver->drag(from, anyPoint(), _dice.between(0, 0.15f));
}

void Hand::pinch() {
    // Fingers that start or end on the very same spot included.
    constexpr std::array kDistances{0.0f, 20.0f, 150.0f, 300.0f, 700.0f};
    const Point center = anyPoint();
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // a seed should give the same pinch.
    const float from = _dice.pick(kDistances);
    _driver->pinch(center, from, _dice.pick(kDistances));
}

void Hand::turnWheel() {
    const Point place = anyPoint();
    _driver->wheel(place, _dice.between(-10, 10));
}

bool Hand::type() {
    engine::TextReceiver* const receiver = _driver->director().input().textReceiver();
    if (!receiver) return false;
    // A third of the calls press an edit key, 2 in 15 set a composition, and 8 in 15 type a text.
    if (_dice.oneIn(3)) {
        _driver->key(static_cast<engine::EditKey>(_dice.below(kEditKeyCount)));
    } else if (_dice.oneIn(5)) {
        receiver->onComposition(_dice.pick(kTexts));
    } else {
        _driver->type(_dice.pick(kTexts));
    }
    return true;
}
