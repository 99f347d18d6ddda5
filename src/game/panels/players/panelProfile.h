#pragma once

#include "game/panels/PlayerCard.h"
#include "game/panels/panelUser.h"

class spFlag;
namespace engine {
class ScrollView;
}

/// A player's picture, flag, grade, rating and name. By itself it is the profile block of a page or list.
class panelProfile : public panelUser {
public:
    SPLAYER getPlayer() const override { return _card; }
    void resetUserInfo() override;
    void resetData(const SGIBO_RECORD& record) override;
    void setNameWidth(float width) override;
    void setClickCallback(bool withName, std::function<void()> callback) override;
    void enableMark(bool on) override;
    void showResultSp(GAMERESULT::TRESULT result) override;

protected:
    static constexpr int Z_INFO = 200;

    void build() override;
    void addProfile();
    /// Turns to the layout that has room for the rating.
    virtual void changeOnlyUserInfo();
    void showCard(PlayerCard card);

    /// Holds the flag and the texts.
    Node* _pInfo = nullptr;
    GAMERESULT::TRESULT _nResult = GAMERESULT::TRESULT_NONE;

private:
    PlayerCard readCard() const;
    void layOutTexts();
    void placeResult(GAMERESULT::TRESULT result, engine::Point right, int opacity);

    PlayerCard _card;
    userPicture* _pPicture = nullptr;
    spFlag* _pFlag = nullptr;
    LabelEx* _pGrade = nullptr;
    LabelEx* _pRating = nullptr;
    /// Holds the name, clipped.
    engine::ScrollView* _pNameView = nullptr;
    LabelEx* _pName = nullptr;
    Node* _pResult = nullptr;
    float _fNameWidth = 0;
    bool _bInfoLayout = false;
    bool _bMark = false;
};
