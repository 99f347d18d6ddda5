// The list's geometry: measuring the rows, finding them, and scrolling to them.

#include "ui_toolkit/list/ListViewEx.h"

#include <algorithm>

#include "ui_toolkit/label/Labels.h"

using engine::Point;
using engine::Size;

namespace {
constexpr float kNoticeFontSize = 25;
constexpr float kSnapSeconds = 0.3f;
}  // namespace

ListViewEx* ListViewEx::create() {
    return engine::create<ListViewEx>();
}

ListViewEx* ListViewEx::create(Size viewSize, ListViewExDataSource* dataSource,
                               ListViewExDelegate* delegate) {
    ListViewEx* const list = create();
    list->_pDataSource = dataSource;
    list->_pDelegate = delegate;
    list->setViewSize(viewSize);
    return list;
}

bool ListViewEx::init() {
    setDirection(Direction::Vertical);
    _pEmptyNotice = content()->place(LabelEx::createCenterSystemFont(kSystemFont, kNoticeFontSize, ""),
                                     {.color = palette::kSoftWhite});
    _pEmptyNotice->setShadow(kShadow);
    return true;
}

void ListViewEx::setSize(Size size) {
    ScrollView::setSize(size);
    onSizeChanged();
}

void ListViewEx::onSizeChanged() {
    setContentOffset(_ptSavedOffset);
    _pEmptyNotice->setLineWidth(width());
    _pEmptyNotice->setPosition(center());
}

void ListViewEx::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _nFillOrder) return;
    _nFillOrder = order;
    if (!_mapCellsInUse.empty()) reloadData();
}

int ListViewEx::askRowCount() {
    if (_pDataSource) return _pDataSource->numberOfCellsInTableView(this);
    return _fnRowCount ? _fnRowCount(this) : 0;
}

Size ListViewEx::askRowSize(int index) {
    if (_pDataSource) return _pDataSource->tableCellSizeForIndex(this, index);
    return _fnCellSize ? _fnCellSize(this, index) : Size();
}

ListExItem* ListViewEx::askCell(int index) {
    if (_pDataSource) return _pDataSource->tableCellAtIndex(this, index);
    return _fnCell ? _fnCell(this, index) : nullptr;
}

void ListViewEx::layOutRows() {
    _bLayingOut = true;
    measureRows();
    resizeContainer();
    _bLayingOut = false;
    for (const auto& [index, cell] : _mapCellsInUse) placeCell(cell, index);
    showVisibleRows();
    refreshEmptyNotice();
}

void ListViewEx::measureRows() {
    _vecRowStart = {0};
    for (int index = 0, count = askRowCount(); index < count; ++index) {
        const Size row = askRowSize(index);
        _vecRowStart.push_back(_vecRowStart.back() + (isHorizontal() ? row.width : row.height));
    }
}

void ListViewEx::resizeContainer() {
    const float top = offset().y + content()->height();
    const float length = measuredRows() > 0 ? getTotalHeight() : 0;
    setContentSize(isHorizontal() ? Size(length, height()) : Size(width(), length));

    const bool turned = std::exchange(_lastDirection, direction()) != direction();
    scrollTo({turned ? 0 : offset().x, (turned ? height() : top) - content()->height()});
}

Point ListViewEx::rowPosition(int index) {
    const float start = _fStartPadding + _vecRowStart[index];
    Point position = isHorizontal() ? Point(start, 0) : Point(0, start);
    if (isTopDown()) position.y = content()->height() - position.y - askRowSize(index).height;
    return position;
}

std::optional<int> ListViewEx::rowAt(Point inContainer, bool exact) const {
    const float y = isTopDown() ? content()->height() - inContainer.y : inContainer.y;
    const float distance = (isHorizontal() ? inContainer.x : y) - _fStartPadding;
    if (exact && distance < 0) return std::nullopt;

    const auto rowEnds = _vecRowStart.begin() + 1;
    const auto end = std::lower_bound(rowEnds, _vecRowStart.end(), distance);
    if (end == _vecRowStart.end()) return std::nullopt;
    return static_cast<int>(end - rowEnds);
}

void ListViewEx::setContentOffset(Point offset, bool) {
    scrollTo(offset);
    showVisibleRows();
}

bool ListViewEx::scrollChildren(float dx, float dy) {
    setContentOffset(offset() + Point(dx, dy));
    return true;
}

void ListViewEx::scrollAtItem(int index, float seconds, bool attenuated) {
    if (hasRow(index)) {
        startAutoScrollToDestination({offset().x, _vecRowStart[index + 1] - content()->height()}, seconds,
                                     attenuated);
    } else {
        setContentOffset({});
    }
}

void ListViewEx::scrollCenterAtItem(int index, float seconds, bool attenuated) {
    if (hasRow(index))
        startAutoScrollToDestination({offset().x, rowMiddle(index) + height() / 2 - content()->height()},
                                     seconds, attenuated);
}

void ListViewEx::startAutoScrollToDestination(Point destination, float seconds, bool attenuated) {
    scrollTo(destination, seconds, attenuated);
    _bOwnAutoScroll = isAutoScrolling();
}

void ListViewEx::update(float seconds) {
    const bool wasMoving = isAutoScrolling();
    ScrollView::update(seconds);
    if (!wasMoving || isAutoScrolling()) return;
    if (!std::exchange(_bOwnAutoScroll, false) && _bSnapToRow) snapToNearestRow();
}

void ListViewEx::snapToNearestRow() {
    for (int index = 0; index < measuredRows(); ++index) {
        const float halfRow = (_vecRowStart[std::max(index, 1)] - _vecRowStart[std::max(index, 1) - 1]) / 2;
        if (offset().y > -(_vecRowStart[index] + halfRow)) {
            startAutoScrollToDestination({offset().x, -_vecRowStart[index]}, kSnapSeconds, true);
            return;
        }
    }
}

void ListViewEx::setEmptyNoticeText(const std::string& text) {
    _pEmptyNotice->setText(text);
    refreshEmptyNotice();
}

void ListViewEx::showEmptyNoticeText(bool show) {
    _bShowEmptyNotice = show;
    refreshEmptyNotice();
}

void ListViewEx::refreshEmptyNotice() {
    _pEmptyNotice->setVisible(_bShowEmptyNotice && _mapCellsInUse.empty());
}
