#pragma once

#include "engine/scene/Node.h"

/// Covers the window with the wallpaper of the menu and the lists, in its own proportions.
void addWallpaper(engine::Node* layer);

/// Puts `next` beside `shown`, on its right or left, and answers the action that slides it to `rest` while
/// `shown` goes out at the other side.
engine::Action* slidePages(engine::Node* shown, engine::Node* next, engine::Point rest, bool fromRight);
