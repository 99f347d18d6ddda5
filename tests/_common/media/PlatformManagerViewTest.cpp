/*
 * Checks how the platform layer fits the design size to the screen, turns it, captures it and
 * rates the device. The fixture installs a view, and launchOn gives it a frame size before the
 * design size is worked out, an order the tests rely on. Turning and capturing take effect with a
 * drawn frame, so the tests run one before looking at the result.
 */
#include "_common/device/HelperNatives.h"
#include "_common/device/PlatformManager.h"
#include "_common/media/EngineView.h"
#include "engine/scene/ColorBox.h"
#include "support/ui/UiTest.h"

using namespace engine;

namespace {

class PlatformManagerViewTest : public UiTest {
protected:
    PlatformManagerViewTest() { platform.setView(std::make_unique<EngineView>()); }

    void launchOn(Size frame) {
        view.setFrameSize(frame);
        // The width stays at 640 and the height follows the frame, up to the 2048 of the second
        // size. The 960 is no lower bound: a 1200 by 1600 frame gives 853.33.
        platform.initGLViewSizDynamic({640, 960}, {640, 2048});
    }

    PlatformManager& platform = *PlatformManager::getInstance();
    View& view = driver.director().view();
};

TEST_F(PlatformManagerViewTest, DesignSizeFollowsTheShapeOfTheScreen) {
    // The height is 640 times the frame's height over its width: 1280 / 720 * 640 = 1137.78. For
    // 300 by 1500 that would be 3200, so the upper limit of 2048 applies.
    const std::pair<Size, float> heights[] = {
        {{720, 1280}, 1137.78f}, {{1080, 2340}, 1386.67f}, {{1200, 1600}, 853.33f}, {{300, 1500}, 2048.0f}};
    for (const auto& [frame, height] : heights) {
        launchOn(frame);
        EXPECT_EQ(view.designSize().width, 640);
        EXPECT_NEAR(view.designSize().height, height, 0.01);
    }
}

TEST_F(PlatformManagerViewTest, TurningSwapsTheSizesAndOnlyTheDeviceTellsTheListener) {
    launchOn({320, 640});
    std::vector<bool> told;
    platform.setOrientationPortraitEventListener([&](bool portrait) { told.push_back(portrait); });

    // Swaps both sizes at once, without a frame in between and without telling the listener.
    platform.setPortraitOnDeviceAndViewReset(false);
    EXPECT_EQ(view.frameSize(), Size(640, 320));
    EXPECT_EQ(view.designSize(), Size(1280, 640));

    platform.setPortraitOnDevice(true);
    Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativePerformDeviceOrientation(nullptr, nullptr, JNI_FALSE);
    driver.frame();
    EXPECT_EQ(view.designSize(), Size(640, 1280));
    // Three turns were made, but just the one reported by the device reaches the listener. Its
    // JNI_FALSE arrives there as portrait being true.
    EXPECT_EQ(told, std::vector{true});
}

TEST_F(PlatformManagerViewTest, EachCaptureReplacesTheFileAndItsCachedTexture) {
    launchOn({64, 128});
    Node* backdrop = driver.show(ColorBox::create(designSize(), kWhite));
    for (const Color color : {Color(255, 0, 0), Color(0, 0, 255)}) {
        backdrop->setColor(color);
        std::string saved;
        platform.captureScreen([&](bool ok, const std::string& path) { saved = ok ? path : "failed"; });
        // The callback has not run yet, because the picture is taken when the next frame is drawn.
        EXPECT_EQ(saved, "");
        driver.frame();

        ASSERT_TRUE(saved.ends_with("capture.png"));
        EXPECT_EQ(Bitmap::load(saved).pixel(5, 5), color);
        // This matters in the second round. The first round ends by loading the file as a texture,
        // and since the path stays the same, a texture left in the cache would show the old red
        // picture.
        EXPECT_FALSE(director().pictures().findTexture(saved));
        director().pictures().texture(saved);
    }
}

TEST_F(PlatformManagerViewTest, OldSystemsAndSmallScreensAreLowLevel) {
    // An old version gives level 3, and so does an empty one. A width of up to 400 gives 2, and 0
    // means the device is not low level. Versions must be compared as numbers, since "10" sorts
    // before "9.1" as text.
    const std::tuple<std::string, int, int> cases[] = {
        {"9.1", 720, 3}, {"", 720, 3}, {"10", 400, 2}, {"10", 401, 0}};
    for (const auto& [version, width, expected] : cases) {
        javaVm.define(PlatformManager::kHelperClass, "getDeviceOSVersion",
                      [answer = version] { return answer; });
        launchOn({width, 1280});
        int level = 0;
        EXPECT_EQ(platform.isLowLevelDevice(level), expected != 0);
        EXPECT_EQ(level, expected) << version << ' ' << width;
    }
}

}  // namespace
