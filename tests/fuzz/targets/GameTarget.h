#pragma once

#include "fuzz/targets/FuzzTarget.h"
#include "support/game/PlayTest.h"

namespace fuzz {

/// A script run against the whole game. Nothing leaves the process, whatever address an input names.
///
///     wait N     lets N tenths of a second pass       menu N     shows a tab of the main menu
///     draw       rasterises the screen                scroll N   scrolls the list to a row
///     put N      plays a point on my turn             tap N      taps a point of the board
///     press N    taps a wooden button                 options    opens or closes the in-game menu
///     info N     opens a player's statistics          seek N     steps through the game that is shown
class GameTarget : public TargetOn<PlayTest> {
public:
    void run(std::string_view input) final;

protected:
    GameTarget();
    ~GameTarget() override;

    /// Makes ready for an input. The screen is blank, and the player's statistics are a new player's.
    virtual void begin() {}
    /// Carries out a step and checks what it did. Steps that are not its own go to `takeCommonStep`.
    virtual void take(const Step& step) = 0;
    virtual void end() {}

    void takeCommonStep(const Step& step);
    /// Delivers the replies that are on their way and runs a frame in which no time passes.
    void settle();
    void show(engine::Scene* scene);
    void showBlankScreen();

    /// Sets the body with which an endpoint of the API answers. The others cannot be reached.
    static void answer(const std::string& endpoint, const std::string& body);
    /// These two do nothing unless the game has a connection to the room server.
    static void receiveFrame(const std::string& frame);
    static void dropConnection();
    /// The frames that the game has sent since the last call.
    static std::vector<std::string> takeSentFrames();

private:
    void wait(double seconds);
    void takeBoardStep(const Step& step);
    void press(woodTextButton::TBTN_TYPE type);
};

}  // namespace fuzz
