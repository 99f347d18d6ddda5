#pragma once

#include <functional>
#include <string>

#include "board_ai/board/Pos.h"
#include "game/panels/ingameLayerBase.h"
#include "screens/shop/shopPopupDelegate.h"
#include "ui_toolkit/display/GameResultKind.h"

struct SGIBO_RECORD;

/// The strip at the top or the bottom of a game, or the profile block of a menu page, anchored at its centre.
/// `create` picks the subclass that builds the kind; an operation that does not concern a kind does nothing.
class panelUser : public ingameLayerBase, public shopPopupDelegate {
public:
    enum TPANEL_TYPE : int {
        PANEL_MY_PLAYER = 1,
        PANEL_ONLINE_OPPONENT,
        PANEL_AI_OPPONENT,
        PANEL_RECORD_TITLE,
        PANEL_WATCH_TITLE,
        PANEL_REPLAY_CONTROL,
        PANEL_QUIZ_CONTROL,
        PANEL_QUIZ_TITLE,
        PANEL_FREE_BOARD_CONTROL,
        PANEL_FREE_BOARD_TITLE,
        PANEL_MY_INFO,
        PANEL_OPPONENT_INFO,
        PANEL_AI_INFO,
    };

    /// Who a panel shows.
    struct SPLAYER {
        std::string name;
        std::string country;
        /// An address, or the number of an avatar.
        std::string imgUrl;
    };

    /// Kind 0 stands for the record title; null for an unknown kind.
    static panelUser* create(TPANEL_TYPE type, bool top = false);
    virtual bool init(TPANEL_TYPE type, bool top);

    TPANEL_TYPE getType() const { return _nType; }

    // The players of a game, and their profiles.

    virtual SPLAYER getPlayer() const { return {}; }
    /// Reads name, picture, flag, rating and grade anew.
    virtual void resetUserInfo() {}
    /// Keeps a long name from running into what the owner has put beside it.
    virtual void setNameWidth(float /*width*/) {}
    /// Shows the opponent and the result of a stored game.
    virtual void resetData(const SGIBO_RECORD& /*record*/) {}
    /// Makes the picture a button and, `withName`, lets a tap on the name change the nickname.
    virtual void setClickCallback(bool /*withName*/, std::function<void()> /*callback*/) {}
    /// Lets a tappable picture show that a new avatar can be afforded.
    virtual void enableMark(bool /*on*/) {}
    /// The side to move has changed; the quiz controls follow it too.
    virtual void setCurrentDol(KIVO::TDOLTYPE /*toMove*/) {}
    /// Also concerns the quiz and free-board controls.
    virtual void enablePutBtn(bool /*on*/) {}
    /// The ratings of a game's two sides, in tenths, seen from my side; the computer's is its level's.
    struct SRATINGS {
        int mine = 0;
        int other = 0;

        /// As they stand now.
        static SRATINGS now();
    };
    /// Ends the game for this panel's player: stops the clock, and books the rating and my statistics. Each
    /// side's change comes from the ratings `before` the game, whichever side is booked first.
    virtual void setResult(GAMERESULT::TRESULT /*result*/, const SRATINGS& /*before*/) {}
    void setResult(GAMERESULT::TRESULT result) { setResult(result, SRATINGS::now()); }
    /// What the last result did to the rating, in tenths.
    virtual int getRatingChange() const { return 0; }
    /// `TRESULT_NONE` stands for the result that was set, and also turns a player's strip into a profile.
    virtual void showResultSp(GAMERESULT::TRESULT /*result*/) {}
    void shopValueChanged() override {}

    // The replay controls.

    virtual void changeDolStep(int /*shown*/) {}
    virtual void changeMaxStep(int /*length*/, int /*shown*/) {}

    // The quiz title.

    virtual void resetQuizSubStitle(int /*usedMoves*/) {}

    // The free board's controls.

    /// Offers to stop the analysis while it runs, else to start it. `thinking` counts only when `fixed`.
    virtual void resetFBBtn(bool /*fixed*/, bool /*thinking*/) {}
    virtual void freeBoardPutDolFinished() {}

    // The free board's title.

    virtual void resetFBTitle() {}
    /// Shows who has won or is proven to win, or else the title.
    virtual void setFinishInfo() {}

protected:
    /// Fills the empty strip.
    virtual void build() = 0;

private:
    using ingameLayerBase::init;

    TPANEL_TYPE _nType = PANEL_MY_PLAYER;
};
