/*
 * Shows the splash and starts the services behind it, in steps that each schedule the next. From
 * init, control passes to firstProc, through checkVersion to replaceMainScene, and ends at the
 * main menu. The delays between the steps return control to the main loop, so that the splash can
 * be drawn.
 */
#include "game/startup/introScene.h"

#include <algorithm>

#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/firebaseManager.h"

namespace {

/// Long enough for the splash to be drawn before the work starts.
constexpr float kFirstStepDelay = 0.01f;
constexpr float kStepDelay = 0.2f;

}  // namespace

engine::Scene* introScene::createScene() {
    return engine::Scene::holding(create(), "introScene");
}

introScene* introScene::create() {
    return engine::create<introScene>();
}

bool introScene::init() {
    // The first use of the game manager, which loads the player's data.
    const engine::Size window = gameManager()._sWinSize;
    PlatformManager::getInstance()->setKeepScreenOn(true);
    if (!_baseSceneLayer::init()) return false;

    engine::Node* const backdrop = add(engine::ColorBox::create(window, engine::kWhite));
    engine::Sprite* const splash = backdrop->add(engine::Sprite::fromFile("Default@2x.png"), window.center());
    // An image without a size would divide by zero here. The smaller ratio fits the whole image:
    // 640x960 in a window of 1280x1440 gets min(2, 1.5) = 1.5.
    if (!splash->size().isEmpty()) {
        splash->setScale(std::min(window.width / splash->width(), window.height / splash->height()));
    }
    after(kFirstStepDelay, [this] { firstProc(); });
    return true;
}

void introScene::firstProc() {
    zumbraCommonSvrMgr::getInstance()->initFirst();
    gameManager().svrInit();
    after(kStepDelay, [this] { checkVersion(); });
}

void introScene::replaceMainScene() {
    firebaseManager::getInstance()->showBannerAds(true);
    GameManager::sendScreenView("start");
    // The callback captures nothing of the scene, so an answer that comes after the scene is gone
    // does no harm.
    gameManager().connectGameCenter(true, [](bool signedIn) {
        if (signedIn) gameManager().getUserRankInfo();
    });
    after(kStepDelay, realReplaceMainScene);
}

void introScene::realReplaceMainScene() {
    showMainMenu();
}

signed char introScene::compareVersion(const std::string& a, const std::string& b) {
    const int count = std::max(StrUtil::TokenCount(a, "."), StrUtil::TokenCount(b, "."));
    // "1.10" against "1.9" ties at 1, then 10 > 9 gives 1, where comparing the texts would give
    // the opposite.
    for (int index = 0; index < count; ++index) {
        const long left = StrUtil::TokenL(a, index, ".");
        const long right = StrUtil::TokenL(b, index, ".");
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}
