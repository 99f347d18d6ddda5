#pragma once

#include "game/panels/panelUser.h"

struct PlayerCard;
class spriteButton;

/// The title of a stored or a watched game: its two players, black first.
class panelWatchTitle : public panelUser {
protected:
    void build() override { makeWatchViewUI(getType() == PANEL_WATCH_TITLE); }

private:
    void makeWatchViewUI(bool live);
    void showWatchedGame();
    void showRecord();
    void addPlayers(const PlayerCard& first, const PlayerCard& second, bool firstIsBlack);
    void addPlayerRow(const PlayerCard& player, KIVO::TDOLTYPE colour);
    void showLock(bool locked);
    void toggleLock();
    void goBack(bool live);

    /// Null for a watched game.
    spriteButton* _pLock = nullptr;
};
