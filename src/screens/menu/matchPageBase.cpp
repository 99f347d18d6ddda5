/*
 * Lays out a page as two panels, one above the other, and slides them in from opposite sides. A
 * derived page sizes its upper panel with getUpperPanelSize() and hands it to addPanels(), which
 * must run before startAnimation() or changeGCInfo(), as both use the panels it stores.
 */
#include "screens/menu/matchPageBase.h"

#include "screens/menu/myInfoLayer.h"
#include "ui_toolkit/ZOrder.h"

namespace {

constexpr float kCardMargin = 10;
constexpr float kPanelGap = 10;

/// The upper panel has its natural height on a page of the natural height, and takes its share of any more.
constexpr double kNaturalPageHeight = 786;
constexpr double kNaturalUpperHeight = 306;
// 306 / 756, about 0.405. A page 886 high gives the upper panel about 346.5; a page of 680 gives
// it about 263.
constexpr double kUpperShare = kNaturalUpperHeight / (kNaturalPageHeight - 2 * kCardMargin - kPanelGap);

}  // namespace

engine::Size matchPageBase::getUpperPanelSize() const {
    return {_sPageSize.width - 2 * kCardMargin,
            kNaturalUpperHeight + (_sPageSize.height - kNaturalPageHeight) * kUpperShare};
}

float matchPageBase::addPanels(Node* upperPanel, bool compareWithComputer) {
    const auto hangingFrom = [this](float y) {
        return engine::Placement{
            .at = {_sPageSize.width / 2, y}, .z = zorder::kRaised, .anchor = engine::anchor::kTop};
    };
    // Placed first, because the profile's top is measured from the bounds the panel has on the
    // page.
    _pUpperPanel = _pContent->place(upperPanel, hangingFrom(_sPageSize.height - kCardMargin));

    // On a page 786 high with a panel of 306 this is 460, which leaves the profile 450 and puts
    // the answered middle of the gap at 465.
    const float profileTop = upperPanel->bounds().y - kPanelGap;
    _pMyInfo = _pContent->place(
        myInfoLayer::create({upperPanel->width(), profileTop - kCardMargin}, compareWithComputer),
        hangingFrom(profileTop));
    return profileTop + kPanelGap / 2;
}

void matchPageBase::startAnimation() {
    slideIn(_pUpperPanel, -1);
    slideIn(_pMyInfo, 1);
}

void matchPageBase::changeGCInfo() {
    _pMyInfo->changeGCInfo();
}
