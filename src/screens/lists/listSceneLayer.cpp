/*
 * Builds the common frame of the list screens: wallpaper, title bar, the list and a notice for
 * when it is empty. A derived screen calls `build` and supplies the rows through the list's data
 * source methods. To fetch data it passes the callback from `beginLoading` to its request, and
 * that callback refreshes the list and the notice.
 */
#include "screens/lists/listSceneLayer.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/Navigation.h"
#include "screens/menu/panelMainTitle.h"
#include "screens/popups/uiIndicator.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/list/ListViewEx.h"
#include "ui_toolkit/scene/SceneParts.h"

using namespace engine;

namespace {
constexpr float kListPadding = 10;
constexpr float kNoticeDrop = 300;
constexpr float kNoticeMargin = 20;
}  // namespace

void listSceneLayer::build(const char* titleKey, float rowHeight, float headerHeight) {
    const GameManager& game = gameManager();
    _baseSceneLayer::init();
    // Stored before the list exists, because `cellSizeForTable` answers with it as soon as the
    // list asks for a row's size.
    _fRowHeight = rowHeight;

    addWallpaper(this);
    // It would reach into the screen beside this one while they slide.
    setClipsChildren(true);
    addTitleBar(titleKey);

    _pEmptyNotice = place(makeLabel(localized("No record"), {.size = 40, .color = palette::kDarkText}),
                          {.at = {width() / 2, getTop() - kNoticeDrop - headerHeight},
                           .z = zorder::kContent,
                           .visible = false});
    shrinkToWidth(_pEmptyNotice, width() - 2 * kNoticeMargin);

    // The list begins above the banner and gives up the height of the title bar and the header, so
    // its top edge ends right below them.
    _pList = add(
        ListViewEx::create(game._sVisibleSize - Size(0, panelMainTitle::HEIGHT + headerHeight), this, this),
        {0, game.getBannerHeight()}, zorder::kContent);
    _pList->_fStartPadding = _pList->_fEndPadding = kListPadding;
    _pList->setCascadesOpacity(true);
    // Already asks the derived class for its rows, so whatever `numberOfCellsInTableView` reads
    // must be valid before `build` is called. The empty notice stays hidden here, as nothing has
    // been loaded yet.
    _pList->reloadData();
}

void listSceneLayer::addTitleBar(const char* titleKey) {
    panelMainTitle* const bar = add(panelMainTitle::create(), zorder::kContent);
    bar->setTitle(localized(titleKey), false);
    bar->showBackBtn([this] { onAndroidBackPress(); });
}

// The visible area starts above the banner, so its top is the sum of both: a banner of 100 and a
// visible height of 1200 give 1300.
float listSceneLayer::getTop() {
    return gameManager().getBannerHeight() + gameManager()._sVisibleSize.height;
}

Size listSceneLayer::cellSizeForTable(ListViewEx* list) {
    return {list->width(), _fRowHeight};
}

void listSceneLayer::onAndroidBackPress() {
    // An open popup uses up the key press, and the screen is left only when there was none to
    // close. The title bar's back button takes the same path.
    if (gameManager().popCloseByBackKey()) return;
    playFx(FX_CLICK);
    showMainMenu();
}

void listSceneLayer::refreshEmptyNotice() {
    // Asks the data source itself and not the list, so the answer follows the current data even if
    // the list was not reloaded.
    _pEmptyNotice->setVisible(numberOfCellsInTableView(_pList) == 0);
}

// Starts the indicator at once, so the returned callback has to be run by a request, or the
// indicator would keep turning. The notice is hidden meanwhile, since an empty list says nothing
// until the answer is in.
ApiClient::Callback listSceneLayer::beginLoading(std::function<void()> onLoaded) {
    _pEmptyNotice->setVisible(false);
    uiIndicator::start(true);
    return guard([this, onLoaded = std::move(onLoaded)](bool ok, ServerErrorCode) {
        uiIndicator::stop();
        // On failure the rows stay as they were and `onLoaded` is not called. The notice is
        // updated either way, so a failed first load ends with "No record" if there are no rows.
        if (ok) {
            _pList->reloadData();
            onLoaded();
        }
        refreshEmptyNotice();
    });
}
