/*
 * Scrolls, reloads, edits and touches a ListViewEx and checks which rows it shows and which events
 * it sends. The fixture is both data source and delegate: the list asks it for cells, whose tags
 * carry the contents of rows, and reports touches, which note() turns into texts such as "tap 1".
 * shownRows() and topOf() read the result back from the stage. A change to rows shows only after
 * the list has been told of it.
 */
#include <numeric>

#include "ToolkitTest.h"
#include "ui_toolkit/list/ListViewEx.h"

namespace {

using engine::Point;
using testing::ElementsAre;

/// A list of 400 x 500 at the origin with rows of 100, padded by 10: row 0 spans y = 390 to 490.
class ListViewExTest : public ToolkitTest, public ListViewExDataSource, public ListViewExDelegate {
protected:
    ListViewExTest() {
        // The list, a member with an initializer, already exists here. It needs its source and its
        // padding before load() asks for cells.
        list->_pDataSource = this;
        list->_pDelegate = this;
        list->_fStartPadding = list->_fEndPadding = 10;
        list->setViewSize({400, 500});
    }

    void load(int count) {
        rows.resize(count);
        // Each row holds its own number at first, so a tag tells which row a cell was filled from,
        // even after others are inserted or removed.
        std::iota(rows.begin(), rows.end(), 0);
        list->reloadData();
    }

    /// The contents of the cells, from the top of the view down.
    std::vector<int> shownRows() const {
        std::vector<ListExItem*> cells = driver.findAll<ListExItem>();
        // Sorted by falling height, since y grows upwards and the order of the cells in the tree
        // need not be that of the rows.
        std::ranges::sort(cells, {}, [](const ListExItem* cell) { return -cell->position().y; });
        std::vector<int> shown;
        for (const ListExItem* cell : cells) shown.push_back(cell->tag());
        return shown;
    }

    float topOf(int row) const { return list->cellAtIndex(row)->worldBounds().top(); }

    engine::Size cellSizeForTable(ListViewEx*) override { return {400, 100}; }
    int numberOfCellsInTableView(ListViewEx*) override { return static_cast<int>(rows.size()); }
    // Takes a used cell if there is one and counts only those newly made. The tag is set on both
    // paths, because a used cell still carries that of its former row.
    ListExItem* tableCellAtIndex(ListViewEx*, int index) override {
        ListExItem* cell = list->dequeueCell();
        if (!cell) {
            cell = engine::make<ListExItem>();
            cell->setSize(cellSizeForTable(list));
            ++cellsMade;
        }
        // at() throws for an index past the end, so a list that asks for too much fails the test.
        cell->setTag(rows.at(index));
        return cell;
    }

    // Notes the index the list has given the cell, not the tag with its contents.
    void note(const std::string& event, const ListExItem* cell) {
        events.push_back(event + std::to_string(cell->getIdx()));
    }
    void tableCellTouched(ListViewEx*, ListExItem* cell) override { note("tap ", cell); }
    void tableCellTouched(ListViewEx*, ListExItem*, Point point) override { tappedAt = point; }
    void tableCellLongTouched(ListViewEx*, ListExItem* cell) override { note("long ", cell); }
    void tableCellHighlight(ListViewEx*, ListExItem* cell) override { note("on ", cell); }
    void tableCellUnhighlight(ListViewEx*, ListExItem* cell) override { note("off ", cell); }

    ListViewEx* list = screen->add(ListViewEx::create());
    std::vector<int> rows;
    int cellsMade = 0;
    std::vector<std::string> events;
    Point tappedAt;
};

TEST_F(ListViewExTest, TenThousandRowsScrolledEndToEndNeedOnlyTheCellsInView) {
    load(10000);
    std::set<int> seen;
    // The offset starts at -999520, for 10000 rows and two paddings less the view of 500, and
    // rises to 0 at the last row.
    while (list->getContentOffset().y < 0) {
        list->scrollChildren(0, 137);
        for (const int row : shownRows()) seen.insert(row);
    }
    EXPECT_THAT(shownRows(), ElementsAre(9995, 9996, 9997, 9998, 9999));
    // Row 0 is missing: the first step lifts its lower edge from 390 to 527, out of the view,
    // before anything is noted.
    EXPECT_EQ(seen.size(), 9999u);
    list->scrollAtItem(0, 2, true);
    advance(2.1);
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2, 3, 4));
    // A view of 500 can touch six rows of 100 at once, with the first and the last cut off.
    EXPECT_LE(cellsMade, 6);
}

TEST_F(ListViewExTest, ReloadingKeepsTheDistanceFromTheTop) {
    list->setEmptyNoticeText("nothing");
    load(0);
    EXPECT_TRUE(driver.sees("nothing"));
    load(2);
    EXPECT_FALSE(driver.sees("nothing"));
    // Two rows do not fill the view, and they hang from its top rather than rest on its bottom.
    EXPECT_EQ(topOf(0), 490);
    load(20);
    EXPECT_EQ(topOf(0), 490);

    list->scrollCenterAtItem(10, 0, false);
    EXPECT_EQ(topOf(10), 290);
    load(40);
    // Row 10 began at 490 - 1000 = -510 and was scrolled up by 800. Rows added at the end must not
    // move it.
    EXPECT_EQ(topOf(10), 290);
    load(3);
    // Three rows need 320 of the 500, so there is nothing left to scroll and the first row returns
    // to the top.
    EXPECT_EQ(topOf(0), 490);
}

TEST_F(ListViewExTest, DataThatShrinksBeforeAReloadIsNotReadPastItsEnd) {
    load(20);
    rows.resize(3);
    // Row 99 lies past the 20 rows loaded as well as the 3 that are left. Asking for any row from
    // 3 on would throw in tableCellAtIndex().
    list->scrollAtItem(99, 0, false);
    EXPECT_EQ(list->getContentOffset(), Point());
    EXPECT_THAT(shownRows(), ElementsAre(2));
}

TEST_F(ListViewExTest, InsertingAndRemovingShiftTheOtherRows) {
    load(20);
    rows.insert(rows.begin() + 1, 77);
    // The data changes first, because the list fetches the contents of the new row from it; the
    // other way round it would show 1 in place of 77.
    list->insertCellAtIndex(1);
    EXPECT_THAT(shownRows(), ElementsAre(0, 77, 1, 2, 3));
    rows.erase(rows.begin());
    list->removeCellAtIndex(0);
    EXPECT_THAT(shownRows(), ElementsAre(77, 1, 2, 3, 4));
    EXPECT_EQ(topOf(0), 490);
}

TEST_F(ListViewExTest, FillsBottomUpAndSideways) {
    load(3);
    list->setVerticalFillOrder(ListViewEx::VerticalFillOrder::BOTTOM_UP);
    EXPECT_THAT(shownRows(), ElementsAre(2, 1, 0));
    // Row 0 now lies lowest, from 10 to 110, above the padding.
    EXPECT_EQ(topOf(0), 110);

    list->setDirection(ListViewEx::Direction::Horizontal);
    list->reloadData();
    EXPECT_THAT(shownRows(), ElementsAre(0));
    // Sideways the rows are 400 wide and row 2 starts at 810. The end of the content is reached
    // after 820, where row 1 has just left the view on the left.
    list->scrollChildren(-900, 0);
    EXPECT_THAT(shownRows(), ElementsAre(2));
}

TEST_F(ListViewExTest, SnapsToARowAfterAFling) {
    list->setSnapToRow(true);
    load(100);
    driver.drag({200, 100}, {200, 333});
    advance(3);
    // The drag of 233 alone would leave row 2 in front, so anything beyond it comes from the
    // fling.
    EXPECT_GT(shownRows().front(), 2);
    // The offset is negative, and fmod may give -0, which still equals 0.
    EXPECT_EQ(std::fmod(list->getContentOffset().y, 100.0f), 0);
}

TEST_F(ListViewExTest, ATapMayDriftSidewaysButNotUpOrDown) {
    load(3);
    const struct {
        Point from;
        Point to;
        std::vector<std::string> expected;
    } cases[] = {
        {{50, 350}, {50, 339}, {"on 1", "off 1"}},
        {{50, 350}, {450, 350}, {"on 1", "off 1"}},
        {{50, 495}, {50, 495}, {}},
        {{50, 100}, {50, 100}, {}},
        {{50, 350}, {300, 340}, {"on 1", "off 1", "tap 1"}},
    };
    for (const auto& [from, to, expected] : cases) {
        driver.drag(from, to);
        EXPECT_EQ(std::exchange(events, {}), expected);
    }
    // The point is relative to the cell: 340 - 290 = 50.
    EXPECT_EQ(tappedAt, Point(300, 50));
}

TEST_F(ListViewExTest, HoldingIsALongTouchAndNoTap) {
    load(3);
    driver.press({50, 450});
    advance(2.5);
    driver.release();
    // The highlight ends before the long touch is reported, and letting go adds nothing.
    EXPECT_THAT(events, ElementsAre("on 0", "off 0", "long 0"));
}

TEST_F(ListViewExTest, ASecondFingerOrAReloadEndsTheTouchOfARow) {
    load(3);
    driver.press({50, 450}, 0);
    driver.press({50, 250}, 1);
    advance(1.5);
    driver.release(0);
    driver.release(1);
    // The second finger, on row 2, gets no highlight of its own, and the wait brings no long
    // touch.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("on 0", "off 0"));

    driver.press({50, 450});
    list->reloadData();
    driver.release();
    EXPECT_THAT(events, ElementsAre("on 0", "off 0"));
}

}  // namespace
