#pragma once

#include "screens/lists/listRow.h"

class LabelEx;
class spFlag;
class userPicture;
struct SRANK_USER;

/// A player of the ranking, or the "More..." after the last one fetched.
class rankCell : public listRow {
public:
    static constexpr float HEIGHT = 160;

    /// The player's own row has no wood of its own.
    static rankCell* create(float width, bool mine);
    virtual bool init(float width, bool mine);

    void resetData(int row);
    void resetMyData();
    void refresh() { resetData(getIdx()); }

private:
    using Node::init;

    LabelEx* addLine(engine::Point start);
    void show(const SRANK_USER& user);
    float getRoomOf(const Node* line) const;

    Node* _pMore = nullptr;
    Node* _pInfo = nullptr;
    LabelEx* _pRank = nullptr;
    userPicture* _pPicture = nullptr;
    spFlag* _pFlag = nullptr;
    LabelEx* _pName = nullptr;
    LabelEx* _pGrade = nullptr;
    LabelEx* _pRecord = nullptr;
};
