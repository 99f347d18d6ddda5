#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "ui_toolkit/list/ListExItem.h"
#include "ui_toolkit/list/ListViewExDelegate.h"

class LabelEx;

/// A list of any length that keeps cells only for the rows in view. Give it its data source, delegate,
/// paddings and view size, then call `reloadData`.
class ListViewEx : public engine::ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    struct Margins {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static ListViewEx* create();
    static ListViewEx* create(engine::Size viewSize, ListViewExDataSource* dataSource,
                              ListViewExDelegate* delegate);
    bool init() override;

    void setViewSize(engine::Size size) { setSize(size); }
    void setSize(engine::Size size) override;
    VerticalFillOrder getVerticalFillOrder() const { return _nFillOrder; }
    void setVerticalFillOrder(VerticalFillOrder order);
    engine::Node* getContainer() const { return content(); }
    /// The length of all rows and both paddings.
    float getTotalHeight() const { return _fStartPadding + _vecRowStart.back() + _fEndPadding; }

    /// Asks for the rows anew; the list stays as far from its top as it was.
    void reloadData();
    void updateCellAtIndex(int index);
    /// Each tells of one row that the data source has just gained, or lost.
    void insertCellAtIndex(int index);
    void removeCellAtIndex(int index);

    /// The oldest cell that has left the list, or null.
    ListExItem* dequeueCell();
    /// The same, or a new `Cell::create(arguments...)` when there is none. All cells must be of that class.
    template <class Cell, class... Arguments>
    Cell* dequeueOrCreate(const Arguments&... arguments) {
        ListExItem* cell = dequeueCell();
        return cell ? static_cast<Cell*>(cell) : Cell::create(arguments...);
    }
    /// Null for a row that is not in view.
    ListExItem* cellAtIndex(int index) const;
    bool IsVisiableCell(const ListExItem* cell) const;

    engine::Point getContentOffset() const { return offset(); }
    /// Jumps there, as far as the ends of the list allow.
    void setContentOffset(engine::Point offset, bool unused = false);
    /// Brings the end of a row to the bottom of the view.
    void scrollAtItem(int index, float seconds, bool attenuated);
    void scrollCenterAtItem(int index, float seconds, bool attenuated);
    virtual bool scrollChildren(float dx, float dy);
    /// Makes the list settle on the edge of a row after a fling.
    void setSnapToRow(bool on) { _bSnapToRow = on; }

    /// The notice is shown in the middle of a list without rows.
    void setEmptyNoticeText(const std::string& text);
    void showEmptyNoticeText(bool show);

    /// Lets the list take touches that begin this far outside it.
    void setHitMargins(const Margins& margins) { _hitMargins = margins; }
    bool hitTest(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void update(float seconds) override;
    void onExit() override { _ptSavedOffset = offset(); }

    /// Neither is owned.
    ListViewExDataSource* _pDataSource = nullptr;
    ListViewExDelegate* _pDelegate = nullptr;
    /// Free space before the first row and after the last.
    float _fStartPadding = 0;
    float _fEndPadding = 0;

    /// These stand in for a missing data source.
    std::function<engine::Size(ListViewEx*, int index)> _fnCellSize;
    std::function<ListExItem*(ListViewEx*, int index)> _fnCell;
    std::function<int(ListViewEx*)> _fnRowCount;
    /// These are called after the delegate.
    std::function<void(ListViewEx*, ListExItem*)> _fnTouched;
    std::function<void(ListViewEx*, ListExItem*)> _fnLongTouched;
    std::function<void(ListViewEx*, ListExItem*, bool on)> _fnHighlight;
    std::function<void(ListViewEx*, ListExItem*)> _fnWillRecycle;

protected:
    void onScrolled() override { showVisibleRows(); }

private:
    using CellRef = engine::Ref<ListExItem>;

    int askRowCount();
    engine::Size askRowSize(int index);
    ListExItem* askCell(int index);

    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    int measuredRows() const { return static_cast<int>(_vecRowStart.size()) - 1; }
    bool isTopDown() const { return _nFillOrder == VerticalFillOrder::TOP_DOWN; }
    bool hasRow(int index) const { return index >= 0 && index < measuredRows(); }
    float rowMiddle(int index) const { return (_vecRowStart[index] + _vecRowStart[index + 1]) / 2; }
    void onSizeChanged();
    void layOutRows();
    void measureRows();
    void resizeContainer();
    engine::Point rowPosition(int index);
    /// Unless `exact`, the start padding counts as the first row.
    std::optional<int> rowAt(engine::Point inContainer, bool exact) const;

    void showVisibleRows();
    void placeCell(ListExItem* cell, int index);
    void releaseCell(ListExItem* cell);
    void moveCellOutOfSight(int index);
    void moveCellsOutOfSightExcept(int first, int last);
    void shiftRows(int from, int by);
    void refreshEmptyNotice();

    /// Scrolls by itself, in a way that is not followed by a snap.
    void startAutoScrollToDestination(engine::Point destination, float seconds, bool attenuated);
    void snapToNearestRow();

    void touchRow(const engine::Touch& touch);
    void onLongTouch();
    void endTouch(const engine::Touch& touch);
    CellRef dropTouchedCell();
    void notifyHighlight(ListExItem* cell, bool on);
    void notifyTouched(ListExItem* cell, engine::Point point);

    VerticalFillOrder _nFillOrder = VerticalFillOrder::TOP_DOWN;
    std::optional<Direction> _lastDirection;
    /// Where each row starts, the padding aside, and where the last one ends.
    std::vector<float> _vecRowStart = {0};
    std::map<int, CellRef> _mapCellsInUse;
    std::deque<CellRef> _queueFreeCells;
    /// Set while the container is resized and moved, when the cells in use are not yet in their places.
    bool _bLayingOut = false;
    engine::Point _ptSavedOffset;

    CellRef _pTouchedCell;
    std::set<int> _setActiveTouches;
    Margins _hitMargins;

    LabelEx* _pEmptyNotice = nullptr;
    bool _bShowEmptyNotice = true;
    bool _bSnapToRow = false;
    bool _bOwnAutoScroll = false;
};
