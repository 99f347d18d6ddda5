/*
 * Lays out the quiz cards in a vertical scroller and lets them drop in. The value of a quiz type
 * serves as both its row and its index in `_cards`. `getCardPosition` supplies the place for
 * `init` and for the animation, so the cards come to rest where they were first put.
 */
#include "screens/quiz/mainBody3Quiz.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/ui/ScrollView.h"
#include "screens/quiz/quizCell.h"
#include "ui_toolkit/ZOrder.h"

using namespace engine;

namespace {
constexpr float kCardPitch = 260;
constexpr float kFirstCardDrop = 137;
}  // namespace

mainBody3Quiz* mainBody3Quiz::create(Size size) {
    return engine::create<mainBody3Quiz>(size);
}

bool mainBody3Quiz::init(Size size) {
    if (!mainBodyBase::init(size)) return false;
    const Size page = _pContent->size();
    ScrollView* const scroller = _pContent->add(ScrollView::create(page), zorder::kContent);
    scroller->setDirection(ScrollView::Direction::Vertical);
    // At least one unit higher than the page, so there is always something to scroll.
    scroller->setContentSize({page.width, std::max(QUIZ_TYPE_COUNT * kCardPitch, page.height + 1)});
    _pCardArea = scroller->content();
    for (const _TQUIZTYPE type : {QUIZ_VCT, QUIZ_VCF, QUIZ_IVC}) {
        _cards[type] =
            _pCardArea->add(quizCell::create(page.width, type), getCardPosition(type), zorder::kContent);
    }
    // Starts at the top: a page of 600 with content of 780 gives an offset of -180.
    scroller->scrollTo({0, page.height - _pCardArea->height()});
    return true;
}

Point mainBody3Quiz::getCardPosition(int type) const {
    // Heights count from the bottom, so the rows are subtracted from the top: type 0 lies 137
    // below it, type 1 lies 397.
    return {_pCardArea->width() / 2,
            _pCardArea->height() - (kCardPitch * static_cast<float>(type) + kFirstCardDrop)};
}

void mainBody3Quiz::startAnimation() {
    for (int type = 0; type < QUIZ_TYPE_COUNT; ++type) {
        const Point rest = getCardPosition(type);
        _cards[type]->setPosition({rest.x, _pCardArea->height() + quizCell::HEIGHT + 20});
        // Type 2 waits 0.4 seconds before it falls.
        _cards[type]->run({act::delay(0.2f * static_cast<float>(type)), act::moveTo(0.1f, rest)}, "drop");
    }
}
