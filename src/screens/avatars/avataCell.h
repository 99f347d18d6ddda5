#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui_toolkit/list/ListExItem.h"

class userPicture;

/// A row of the avatar chooser: three avatars or, in the first row, the game services' picture alone.
class avataCell : public ListExItem {
public:
    static constexpr float HEIGHT = 156;
    static constexpr int SLOT_COUNT = 3;
    /// Stands for the game services' picture among the avatars' numbers.
    static constexpr int PLATFORM_PICTURE = 0;

    static avataCell* create(float width);
    virtual bool init(float width);

    void resetData(int row);
    void refresh() { resetData(getIdx()); }
    /// The number of the picture at a point of the row, if there is one.
    std::optional<int> getNumberAt(engine::Point point) const;
    /// What the profile holds while that picture is the chosen one.
    static std::string getCustomImgUrl(int number);

private:
    using Node::init;

    struct SSlot {
        userPicture* picture = nullptr;
        Node* price = nullptr;
    };

    std::optional<int> getNumberInSlot(int slot) const;

    std::array<SSlot, SLOT_COUNT> _slots;
};
