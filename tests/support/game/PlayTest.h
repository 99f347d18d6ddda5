#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/board/badukBoard.h"
#include "game/board/gameArea.h"
#include "game/scene/gameScene.h"
#include "support/game/GameTest.h"
#include "support/game/Players.h"
#include "ui_toolkit/button/badgeButton.h"
#include "ui_toolkit/button/woodTextButton.h"

/// The whole game, with a player's hands on the board. Games are repeatable: chance is seeded, and no time
/// passes while the computer searches.
class PlayTest : public GameTest {
protected:
    static gameScene& scene() { return *gameScene::_this; }
    static gameArea& area() { return *gameArea::_this; }
    static badukBoard& view() { return *area().getBoardView(); }
    static const kivoBoard& board() { return view().getBoard(); }

    /// From the menu: taps a level, from 0, and the play button, and waits for my first turn. A new player
    /// has white.
    void startComputerGame(int level = 0);
    /// Gives me black in the next game against a level, by making up a game as white.
    static void takeBlack(int level = 0);
    /// Starts a kind of game without the menu, and runs its first frame.
    void startGame(TGAME_TYPE type);

    /// Starts a quiz of the collection, and waits until it can be played.
    void openQuiz(_TQUIZTYPE type, int number);

    /// The points of the board's marks of one z order.
    static std::vector<KIVO::POS> marks(int z);
    /// Where a point is on the screen now.
    static engine::Point placeOf(KIVO::POS pos);
    /// Taps a point, after dragging it into view if need be.
    void tapPoint(KIVO::POS pos);
    /// Taps a point and the put button.
    void put(KIVO::POS pos);
    /// Puts a stone and waits for the computer's.
    void playMove(KIVO::POS pos);
    /// Plays the computer until the game is over, or until `enough` holds on my turn.
    void playOn(const Player& player, const std::function<bool()>& enough = {});

    /// Lets the running search end, without time passing, and delivers its replies.
    void waitForSearch();
    /// Also ends when the game does.
    void waitForMyTurn();
    void waitForResultButtons();
    void waitForQuizBanner();
    /// Waits for the computer's answer to my move in a quiz, or for the verdict.
    void waitForQuizAnswer();

    /// Whether the message line holds the text of a key, also while that is blinked out.
    static bool showsMessage(std::string_view key);

    /// The shown button of a kind, or null.
    woodTextButton* findButton(woodTextButton::TBTN_TYPE type) const;
    badgeButton* findButton(badgeButton::TBTN_TYPE type) const;
    template <class Type>
    void tapButton(Type type) {
        const engine::Node* button = findButton(type);
        ASSERT_TRUE(button) << "no button of kind " << type;
        driver->tap(button);
    }
    /// Opens the in-game menu and taps one of its buttons.
    void tapInMenu(woodTextButton::TBTN_TYPE type);

private:
    /// Runs frames, each after the search has ended, until the condition holds.
    void runUntil(const std::function<bool()>& condition);
};
