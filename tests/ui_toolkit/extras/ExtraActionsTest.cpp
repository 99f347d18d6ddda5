/*
 * Tests the actions that count in a label, move a node in space and lead it along keys, and the
 * interpolation over such keys. The action tests run an action on a node of the screen, advance
 * the clock and compare text or position; the InterpVec3 tests call the path directly and need no
 * screen.
 */
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"
#include "ui_toolkit/extras/ExtrasTest.h"
#include "ui_toolkit/extras/actions/DigitLabelIncAction.h"
#include "ui_toolkit/extras/actions/MoveBy3D.h"
#include "ui_toolkit/extras/actions/TrackAction.h"

namespace {

using engine::Point3;
using enum TackActionType;
using ExtraActions = ExtrasTest;

TEST_F(ExtraActions, ALabelCountsUpAndDownAndEndsOnTheEndValue) {
    auto* label = screen->add(engine::Label::create());
    const engine::Ref up = DigitLabelIncAction::create(1, 100, 500);
    label->run(up);
    EXPECT_EQ(label->text(), "100");
    advance(0.25);
    EXPECT_EQ(label->text(), "200");
    label->stopActions();
    // Stopping at 200 still writes the end value, so an interrupted count never leaves a number
    // from halfway.
    EXPECT_EQ(label->text(), "500");

    label->run(up->reverse());
    advance(0.25);
    EXPECT_EQ(label->text(), "400");
    advance(1);
    EXPECT_EQ(label->text(), "100");

    // Single precision cannot hold this one.
    label->run(DigitLabelIncAction::create(0.1f, 0, UINT64_MAX - 1));
    screen->run(up);
    advance(1.1);
    // This is 2^64 - 2. A float would round it to 2^64, which no longer fits into 64 bits, so the
    // end value has to be kept as an integer.
    EXPECT_EQ(label->text(), "18446744073709551614");
}

TEST_F(ExtraActions, ACountIsWrittenInItsFormat) {
    struct Case {
        bool comma, size;
        float maxWidth;
        const char* text;
    };
    auto* label = screen->add(engine::Label::create("1,500"));
    const float width = label->width();
    // Commas win over the short form even when the width is too small. With the short form alone,
    // the full text appears only if it fits: the exact width is enough, one unit less gives
    // "1.5K".
    for (const Case& c : {Case{false, false, 0, "1500"},
                          {true, true, 1, "1,500"},
                          {false, true, 0, "1.5K"},
                          {false, true, width, "1,500"},
                          {false, true, width - 1, "1.5K"}}) {
        auto* count = DigitLabelIncAction::create(1, 1500, 1500);
        count->_bCommaFormat = c.comma;
        count->_bSizeFormat = c.size;
        count->_fMaxWidth = c.maxWidth;
        label->run(count, "count");
        EXPECT_EQ(label->text(), c.text);
    }
    // The count runs from 1500 to 1500, so its value never changes and the text must not be
    // written again.
    label->setText("untouched");
    advance(1);
    EXPECT_EQ(label->text(), "untouched");
}

TEST_F(ExtraActions, MovesInSpaceAddUpAndReverse) {
    auto* node = screen->add(engine::Node::create());
    node->setPosition3D({10, 20, 30});
    const engine::Ref move = MoveTo3D::create(1, {110, 20, -10});
    node->run(move);
    node->run(engine::act::moveBy(1, {0, 50}));
    advance(0.5);
    EXPECT_THAT(node->position3D(), IsAt(60, 45, 10));
    advance(0.5);
    // The reverse takes back the move's own (100, 0, -40) and keeps the 50 that moveBy added,
    // hence y = 70. The clone below heads for the absolute target, which brings y to 20.
    node->run(move->reverse());
    advance(1);
    EXPECT_THAT(node->position3D(), IsAt(10, 70, 30));
    node->run(move->clone());
    advance(1);
    EXPECT_THAT(node->position3D(), IsAt(110, 20, -10));
}

TEST_F(ExtraActions, ATrackNeedsTwoKeysAndNeverEnds) {
    auto* node = screen->add(engine::Node::create(), kSpot);
    auto* track = TrackAction::create(Linear);
    const Point3 keys[] = {{0, 0, 0}, {40, 80, 9}};
    track->addKey(&keys[0], 2);
    node->run(track);
    advance(1);
    EXPECT_EQ(node->position(), kSpot);

    track->addKey(&keys[1], 2);
    advance(1);
    track->_bEnabled = false;
    advance(1);
    // Only one second counts, half of the first key's life of 2: neither the second with a single
    // key nor the disabled one moved the clock. The z of 9 is not taken over.
    EXPECT_THAT(node->position3D(), IsAt(20, 40, 0));
    track->_bEnabled = true;
    advance(5);
    EXPECT_THAT(node->position3D(), IsAt(40, 80, 0));
    EXPECT_TRUE(track->isRunning());
}

TEST(InterpVec3, AnswersValuesWorkedByHand) {
    enum Flag { kNoFlag, kLoop, kReverse, kWrapBefore, kWrapAfter };
    struct Case {
        TackActionType type;
        Flag flag;
        float time, value;
    };
    // Halfway, the spline is (9 p1 + 9 p2 - p0 - p3) / 16; at a quarter, (111 p1 + 29 p2 - 9 p0 - 3 p3) /
    // 128.
    const Case cases[] = {
        {Linear, kNoFlag, -3, 0},       {Linear, kNoFlag, 1, 8},       {Linear, kNoFlag, 3, 24},
        {Linear, kNoFlag, 10, 128},     {Linear, kNoFlag, 13, 128},    {Linear, kLoop, 13, 24},
        {Linear, kReverse, 1, 88},      {Linear, kWrapAfter, 9, 64},   {Linear, kWrapAfter, 10, 0},
        {Stepped, kNoFlag, 4, 16},      {Stepped, kNoFlag, 4.1, 48},   {Cardinal, kNoFlag, 2, 16},
        {Cardinal, kNoFlag, 4, 28},     {Cardinal, kNoFlag, 3, 21.75}, {Cardinal, kNoFlag, 1, 6},
        {Cardinal, kWrapBefore, 1, -2}, {Cardinal, kNoFlag, 7, 90},    {Cardinal, kWrapAfter, 7, 98},
    };
    // The keys start at 0, 2, 6 and 8, and the last one lives until 10. Linear at 3 is a quarter
    // of the way from 16 to 48, so 24. A loop takes 13 to 3, and wrapping after the last key makes
    // 9 the middle between 128 and 0.
    for (const Case& c : cases) {
        InterpVec3 path;
        for (const auto& [value, life] : {std::pair{0, 2}, {16, 4}, {48, 2}, {128, 2}})
            path.NewKey({value, -value, 2 * value}, life);
        path._nType = c.type;
        path._bLoop = c.flag == kLoop;
        path._bReverse = c.flag == kReverse;
        path._bWrapBeforeFirst = c.flag == kWrapBefore;
        path._bWrapAfterLast = c.flag == kWrapAfter;
        EXPECT_THAT(path.Get(c.time, 0.5f), IsAt(c.value, -c.value, 2 * c.value)) << "case " << &c - cases;
    }
}

TEST(InterpVec3, CopesWithNoKeysAndKeysWithoutLife) {
    InterpVec3 path;
    path._bLoop = true;
    path.NewKey({9, 9, 9}, 5);
    path.ClearKeys();
    EXPECT_THAT(path.Get(1, 0.5f), IsAt(0, 0, 0));
    EXPECT_EQ(path.GetKeyValue(0), nullptr);

    path.NewKey({1, 0, 0}, 0);
    path.NewKey({2, 0, 0}, 0);
    // Keys without life take no time, so the path is already at its last key, and looping must
    // cope with a total length of 0.
    EXPECT_THAT(path.Get(1, 0.5f), IsAt(2, 0, 0));
    path.NewKey({3, 0, 0}, 1);
    EXPECT_THAT(path.Get(0, 0.5f), IsAt(3, 0, 0));
}

}  // namespace
