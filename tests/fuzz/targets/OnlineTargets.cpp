// What the game is told over the network: by the room server, the other players and the API.

#include <gmock/gmock.h>

#include "_common/json/JsonWrite.h"
#include "fuzz/targets/GameTarget.h"
#include "game/data/RatingLimit.h"
#include "online/api/commonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "online/room/protocol/RoomProtocol.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/rankLayer.h"
#include "screens/popups/uiIndicator.h"
#include "server/rooms/Frames.h"

namespace fuzz {
namespace {

using namespace GAMERESULT;

commonSvrMgr& api() {
    return *commonSvrMgr::getInstance();
}

/// Looks for a match or watches one, as the first line says.
///
///     play            seeks an opponent              frame TEXT       the server sends a frame as it stands
///     watch MOVES     watches "a" and "b"            from ID TEXT     it relays a user's game message
///     drop            the link breaks
class RoomTarget final : public GameTarget {
    /// What a player stands to gain or lose.
    struct Stakes {
        /// Held, so that a later scene cannot have the same address.
        engine::Ref<gameScene> scene;
        // `hasSame` compares the scene, the moves and the result but not the games or the rating,
        // because `checkBooking` already demands that those two stand still while the result does.
        std::vector<KIVO::POS> moves;
        TRESULT result = TRESULT_NONE;
        unsigned games = 0;
        std::int64_t rating = 0;

        bool hasSame(const Stakes& other) const {
            return scene.get() == other.scene.get() && moves == other.moves && result == other.result;
        }
    };

    static constexpr int kLargestRatingChange = 800;

    // `_watching` needs no reset here, since `enter` sets it at the first step of each input.
    void begin() override { _started = false; }

    // The first step only opens a game, through `enter`, and is not checked. Each later one is
    // carried out between two snapshots of the stakes, which are then compared.
    void take(const Step& step) override {
        if (!std::exchange(_started, true)) return enter(step);

        const Stakes before = stakes();
        const bool isOnline = before.scene.get() && gameManager()._nGameType == TGAME_ONLINE;
        // The turn is asked for only when an online game is shown, as the board belongs to the
        // scene.
        const bool wasMyTurn = isOnline && board().getTurn() == gameManager()._nMyDolType;
        // Copied before the step, which may itself replace the opponent, so that a sender is
        // judged by who was playing when the message came.
        const std::string opponent = gameCenterMpSvr::getInstance()->_opInfo.id;
        perform(step);
        const Stakes after = stakes();

        // This comes before the early returns below, so bookings and sent frames are also checked
        // when no online game was shown or the step has changed the scene.
        checkBooking(before, after);
        for (const std::string& frame : takeSentFrames()) {
            EXPECT_TRUE(server::parseRequest(frame)) << "the server would drop me for " << frame;
        }
        if (!isOnline) return;
        // The first word after `from` is the sender's id. Anyone but the opponent must leave the
        // scene, the moves and the result as they were.
        if (step.word == "from" && Step(step.rest).word != opponent) {
            EXPECT_TRUE(after.hasSame(before)) << "a bystander changed the game";
        }
        // Another scene has its own moves, which cannot be compared with those of the one before.
        if (after.scene.get() != before.scene.get()) return;
        const bool mayMove =
            before.result == TRESULT_NONE && wasMyTurn == (step.word == "put" || step.word == "press");
        EXPECT_LE(after.moves.size(), before.moves.size() + mayMove) << "a stone came out of turn";
        // The old moves must be the beginning of the new ones. `mismatch` stops at the end of the
        // shorter list, so a move that was taken back fails this just as a changed one does.
        EXPECT_TRUE(std::ranges::mismatch(before.moves, after.moves).in1 == before.moves.end());
        EXPECT_TRUE(std::ranges::none_of(after.moves, &KIVO::POS::isInvalid));
        // A result, once there, is final.
        EXPECT_TRUE(before.result == TRESULT_NONE || after.result == before.result);
    }

    void enter(const Step& step) {
        _watching = step.word == "watch";
        if (_watching) {
            // The list is replaced by a single game whose moves come straight from the input, so
            // row 0, selected below, always exists.
            api()._vecOnlineGame = {{.roomNo = 1,
                                     .user1Id = "a",
                                     .user2Id = "b",
                                     .blackIdx = 0,
                                     .gameNo = 1,
                                     .moves = step.rest}};
            api()._nSelectedGame = 0;
            gameManager().startGame(TGAME_WATCH);
        } else {
            gameCenterMpSvr::getInstance()->QuickMatch(true, 0);
        }
        settle();
        // Frames sent while entering are dropped here, or the next step would be checked for them.
        takeSentFrames();
    }

    void perform(const Step& step) {
        if (step.word == "frame") {
            receiveFrame(step.rest);
        } else if (step.word == "from") {
            receiveFrame(relayed(Step(step.rest)));
        } else if (step.word == "drop") {
            dropConnection();
        }
        takeCommonStep(step);
    }

    // The envelope is always well formed, and only the sender and the payload are the input's:
    // `from a hello` gives "i" the value "a" and "p" the value "hello". Broken envelopes are left
    // to `frame`.
    static std::string relayed(const Step& message) {
        return writeJsonObject([&](JsonWriter& writer) {
            putJson(writer, "a", MP_ROOM_MSG);
            putJson(writer, "d", 1);
            putJson(writer, "i", message.word);
            putJson(writer, "p", message.rest);
        });
    }

    // Without a scene there is no board to ask, so the moves stay empty and the result
    // `TRESULT_NONE`, while the statistics are still filled in.
    static Stakes stakes() {
        const userGameData& mine = gameManager().MyOnlineGameData;
        if (!gameScene::_this) return {.games = mine.getTotalCnt(), .rating = mine.rating};
        return {&scene(), board().getMoves(), scene().getMyResult(), mine.getTotalCnt(), mine.rating};
    }

    /// A game is booked once, when it ends, and only for those who play it.
    void checkBooking(const Stakes& before, const Stakes& after) const {
        // Read again from the scene held since before the step. If the step ended that game and
        // opened another, `after.result` would be the new game's and the booking would look
        // unfounded.
        const TRESULT result = before.scene.get() ? before.scene->getMyResult() : TRESULT_NONE;
        const bool booked = !_watching && result != before.result && result != TRESULT_CANCEL;
        EXPECT_EQ(after.games, before.games + booked);
        // Both ratings are held as signed 64-bit numbers, so a loss gives a negative change
        // instead of wrapping round.
        const std::int64_t change = after.rating - before.rating;
        // Together the two bounds allow 0 to 800 for a win, -800 to 0 for a loss and either way
        // for a draw. Without a booking both are 0, so the rating may not move.
        EXPECT_LE(change, booked && result != TRESULT_LOSE ? kLargestRatingChange : 0);
        EXPECT_GE(change, booked && result != TRESULT_WIN ? -kLargestRatingChange : 0);
    }

    bool _started = false;
    bool _watching = false;
};

/// "ENDPOINT BODY" makes the game call an endpoint, from the screen that does so, and answers with the body.
/// "watch N" opens a game of the watch list.
class ApiTarget final : public GameTarget {
    void begin() override {
        gameManager().UUID = "me";
        api()._vecOnlineGame.clear();
    }

    void take(const Step& step) override {
        const unsigned rating = gameManager().MyOnlineGameData.rating;
        // The answer has to be in place before `perform` makes the call that fetches it.
        answer(step.word, step.rest);
        perform(step);
        takeCommonStep(step);

        const userGameData& mine = gameManager().MyOnlineGameData;
        EXPECT_GE(mine.rating, rating) << "the server can only raise the rating";
        EXPECT_LE(mine.rating, MAX_RATING);
        // The rank is unsigned, so this also catches a negative number that has wrapped round.
        EXPECT_LE(mine.rank, unsigned{INT_MAX});
        // Only `first`, which clears the id itself, may end without one.
        EXPECT_FALSE(gameManager().UUID.empty() && step.word != "first");
        EXPECT_FALSE(uiIndicator::HasIndicator()) << "the screen stays blocked";
        checkLists();
        // When the reply to `first` brought no id, the player becomes "me" again, so that the next
        // step does not fail the check above.
        if (gameManager().UUID.empty()) begin();
    }

    void perform(const Step& step) {
        GameManager& game = gameManager();
        // Both words go through `svrInit`; they differ only in whether the player still has an id.
        if (step.word == "first" || step.word == "get_userinfo") {
            if (step.word == "first") game.UUID.clear();
            game.svrInit();
        } else if (step.word == "user") {
            game.sendUserInfo(false);
        } else if (step.word == "updateRating") {
            game.sendScoreRating();
        } else if (step.word == "rank_list") {
            // A rank list that is already on the screen loads again in place, which tests a second
            // reply on top of the first.
            rankLayer::_this ? rankLayer::_this->dataLoad() : show(rankLayer::createScene());
        } else if (step.word == "watch_list") {
            show(onlineWatchLayer::createScene());
        } else if (step.word == "watch" && onlineWatchLayer::_this && !api()._vecOnlineGame.empty()) {
            // The row is chosen among the games that an earlier answer left in the list, hence the
            // check that it is not empty.
            api()._nSelectedGame = step.choice(static_cast<int>(api()._vecOnlineGame.size()));
            game.startGame(TGAME_WATCH);
        }
    }

    static void checkLists() {
        const std::vector<SRANK_USER>& users = api()._vecRankUser;
        for (int row = 0; row < std::ssize(users); ++row) {
            // Equal ratings share a rank and the next one counts the rows above it: 900, 900, 800
            // are ranked 1, 1, 3.
            const bool tied = row > 0 && users[row].rating == users[row - 1].rating;
            EXPECT_EQ(users[row].rank, tied ? users[row - 1].rank : row + 1);
        }
        for (const SONLINE_GAME& game : api()._vecOnlineGame)
            EXPECT_THAT(game.blackIdx, testing::AnyOf(0, 1));
    }
};

}  // namespace

std::unique_ptr<Target> makeRoomTarget() {
    return std::make_unique<RoomTarget>();
}

std::unique_ptr<Target> makeApiTarget() {
    return std::make_unique<ApiTarget>();
}

}  // namespace fuzz
