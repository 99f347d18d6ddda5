#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class badukBoard;

/// One page of the rules: a board with examples, and the text over its lower part. Anchored at its centre.
class helpPage : public engine::Node {
public:
    static constexpr int PAGE_COUNT = 3;

    /// Null when there is no such page.
    static helpPage* create(int page);
    bool init(int page);

private:
    using Node::init;

    void addText(std::string_view text);
    static void setPageBoardDol(badukBoard* board, int page);
};
