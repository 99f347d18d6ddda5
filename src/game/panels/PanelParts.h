#pragma once

#include <functional>

#include "engine/scene/Node.h"

class spriteButton;

// The pieces that the control and title strips share.

/// Where the content of a title begins, to the right of its back button.
inline constexpr float TITLE_LEFT = 100;

/// Adds the arrow at the left end of a title.
void addBackButton(engine::Node* title, std::function<void()> handler);

/// A small wooden key that bears a frame of an arrow to the right, or its mirror image.
spriteButton* makeArrowKey(const char* frame, bool toLeft);

/// A dark recess in the wood, anchored at its centre.
engine::Node* makeInset(engine::Size size);
