#pragma once

#include "engine/scene/Node.h"

/// A row of a ListViewEx, which is used again for other rows as the list scrolls.
class ListExItem : public engine::Node {
public:
    static constexpr int kInvalidIndex = -1;

    /// The row that the cell shows.
    int getIdx() const { return _nIdx; }
    void setIdx(int index) { _nIdx = index; }

private:
    int _nIdx = kInvalidIndex;
};
