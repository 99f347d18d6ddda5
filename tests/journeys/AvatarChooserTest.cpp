/*
 * Plays through the avatar chooser by tapping sprites found by their frame names, with scripted
 * server replies. A test sets the points, opens the chooser from a picture on the current page,
 * taps an avatar and then compares points, ownership and choice. Several tests repeat that
 * comparison after a restart, which shows what was really saved and not just held in memory.
 */
#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "game/panels/userPicture.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataCell.h"
#include "screens/avatars/avataMgr.h"
#include "screens/avatars/avataPopup.h"
#include "screens/shop/shopPopup.h"
#include "support/game/ScriptedGameTest.h"
#include "ui_toolkit/display/spCoin.h"

namespace {

class AvatarChooser : public ScriptedGameTest {
protected:
    void SetUp() override {
        // The reply is scripted before start() and waited for after it, so that it is already
        // handled when a test begins.
        answer("first", R"({"err_cd":0,"UUID":"me"})");
        start();
        awaitReplies();
    }

    // Must be called on a page that shows an enabled picture of the player. Saving the points
    // first lets a later restart find them. The ASSERT leaves only this helper, so a test carries
    // on even if the chooser did not open.
    void openWith(unsigned points) {
        gameManager().itemPoint = points;
        gameManager().saveAllData();
        for (userPicture* picture : driver->findAll<userPicture>()) {
            if (picture->isEnabled()) driver->tap(picture);
        }
        advance(0.2);
        ASSERT_TRUE(avataPopup::_this);
    }

    // Searches only inside the chooser, which must be open. Returns null if no sprite there has
    // the frame, and tapAvatar passes the result on unchecked.
    engine::Node* findAvatar(const char* frame) {
        for (engine::Sprite* sprite : driver->findAll<engine::Sprite>(avataPopup::_this)) {
            if (sprite->frameName() == frame) return sprite;
        }
        return nullptr;
    }

    void tapAvatar(const char* frame) {
        driver->tap(findAvatar(frame));
        advance(0.2);
    }

    static void expectState(unsigned points, bool ownsFifth, const char* chosen) {
        EXPECT_EQ(gameManager().itemPoint, points);
        EXPECT_EQ(avataMgr::getInstance()->isOwned(5), ownsFifth);
        EXPECT_EQ(myPlayerInfo().customImgUrl, chosen);
    }
};

TEST_F(AvatarChooser, ExactlyEnoughPointsBuyAndChooseAnAvatar) {
    openWith(3000);
    tapAvatar("char_05");
    EXPECT_TRUE(heard("fx_item"));
    expectState(0, true, "5");

    // Tapping the chosen one closes the chooser, and neither costs nor sends anything more.
    tapAvatar("char_05");
    // A closed chooser with the picture still found means that it is now seen on the page behind.
    EXPECT_FALSE(avataPopup::_this);
    EXPECT_TRUE(driver->findFrame("char_05"));
    EXPECT_EQ(bodiesOf("changeAvata").size(), 1);
    restart();
    expectState(0, true, "5");
}

TEST_F(AvatarChooser, TheShopMayOutliveTheChooserThatOpenedIt) {
    openWith(0);
    driver->tap(driver->findAll<spCoin>(avataPopup::_this).back());
    ASSERT_TRUE(shopPopup::_this);
    avataPopup::_this->onClose();
    // Lets a frame pass after onClose() before the delegate is checked. The shop must have dropped
    // its pointer to the chooser by then, or it would call into a destroyed object.
    driver->frame();
    ASSERT_EQ(shopPopup::_this->_pDelegate, nullptr);
    driver->back();
    EXPECT_FALSE(shopPopup::_this);
}

TEST_F(AvatarChooser, TooFewPointsOfferTheShop) {
    // One point short of the price that the test with 3000 pays exactly.
    openWith(2999);
    tapAvatar("char_05");
    tapKey("BTN_TEXT_NO");
    tapAvatar("char_05");
    driver->back();
    EXPECT_FALSE(shopPopup::_this) << "the back key declines";

    tapAvatar("char_05");
    tapKey("BTN_TEXT_YES");
    advance(0.2);
    tapKey("GetItem");
    // One second longer than the video, so that its reward is paid: 2999 + 500 = 3499. The avatar
    // is still not bought, because nothing taps it again.
    advance(services::LocalAds::kVideoSeconds + 1);
    driver->back();
    EXPECT_TRUE(driver->findText("3,499"));
    restart();
    expectState(3499, false, "");
}

TEST_F(AvatarChooser, NoPointsAreTakenUnlessTheAvatarWasSaved) {
    openWith(3000);
    // The avatars are saved first.
    int writes = 0;
    // Only the first file creation fails. Later writes would succeed, so points taken in spite of
    // the error would be saved and show up after the restart.
    engine::files::setWriteFault([&](engine::files::WriteStep step) {
        return step == engine::files::WriteStep::Create && ++writes == 1;
    });
    tapAvatar("char_05");
    engine::files::setWriteFault({});
    EXPECT_TRUE(seesKey("Error! Please try again later."));
    restart();
    expectState(3000, false, "");
}

TEST_F(AvatarChooser, OnlyAPictureTakesATap) {
    openWith(0);
    const engine::Point second = findAvatar("char_02")->worldBounds().center();
    const engine::Point above(0, avataCell::HEIGHT);
    // The first tap chooses 2 and the next two must miss every picture. The last changes the
    // choice again, which shows that taps still work.
    const std::pair<engine::Point, const char*> taps[] = {{second, "2"},
                                                          {second + engine::Point(95, 0), "2"},
                                                          {second + above + engine::Point(190, 0), "2"},
                                                          {second + above, ""}};
    for (const auto& [point, chosen] : taps) {
        driver->tap(point);
        advance(0.1);
        EXPECT_EQ(myPlayerInfo().customImgUrl, chosen);
        // Tapping the chosen picture would close the chooser, so an open one also proves that the
        // second tap did not hit avatar 2 again.
        EXPECT_TRUE(avataPopup::_this);
    }
}

TEST_F(AvatarChooser, EveryPageWithMyPictureOpensItAndAllFollowTheChoice) {
    const std::pair<const char*, const char*> choices[] = {{"main_tab_setting", "char_02"},
                                                           {"main_tab_online", "char_03"}};
    for (const auto& [tab, avatar] : choices) {
        tapFrame(tab);
        openWith(0);
        tapAvatar(avatar);
        tapFrame("btn_close");
        EXPECT_TRUE(driver->findFrame(avatar)) << tab;
    }
    // The settings page showed char_02 earlier, so it must have followed the choice made on the
    // online page.
    for (const char* tab : {"main_tab_ai", "main_tab_setting"}) {
        tapFrame(tab);
        EXPECT_TRUE(driver->findFrame("char_03")) << tab;
    }
}

TEST_F(AvatarChooser, OpensOnTheChosenAvatar) {
    // Set before opening, because the chooser picks its starting position then. Avatar 57 has a
    // sprite and avatar 1 has none, so the list opens near 56 and not at its beginning.
    myPlayerInfo().customImgUrl = "56";
    openWith(0);
    EXPECT_TRUE(findAvatar("char_57"));
    EXPECT_FALSE(findAvatar("char_01"));
}

}  // namespace
