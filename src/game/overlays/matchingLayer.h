#pragma once

#include "engine/core/Lifetime.h"
#include "ui_toolkit/LiveInstance.h"

/// Covers the menu while an online opponent is sought, and passes the time with a hint or a puzzle. Only its
/// close button reacts; it is no popup, so the back key goes to the scene beneath.
class matchingLayer : public LiveInstance<matchingLayer> {
public:
    /// As a room: match by rating.
    static constexpr int QUICK_MATCH = -1;
    /// Added to the number that the player typed, it gives the friend room.
    static constexpr int FRIEND_ROOM_BASE = 1000;

    /// Adds the overlay to the current layer and starts the search.
    static matchingLayer* open(int room);
    static matchingLayer* create(int room);
    bool init(int room);

    /// A room has been entered. A quick match moves on to another band if it is still waiting after a while.
    void OnJoined();

protected:
    void onRemoved() override;

private:
    /// Gives the search up.
    void close();
    void addCard();
    void startQuickMatch();
    void nextQuickMatch();
    void makeOverMsg();
    void showHint(int number);
    void showPuzzle();
    void stopWaiting();

    int _nRoom = QUICK_MATCH;
    int _nBand = 0;
    engine::Node* _pContent = nullptr;
    /// Ends with each wait in a band.
    engine::Lifetime _wait;
};
