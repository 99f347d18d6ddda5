#pragma once

#include "engine/scene/ColorBox.h"
#include "engine/scene/NineSlice.h"

class spriteButton;

// The plain pieces that panels and bars are made of.

/// The part of "round_box" and "round_edge4" that stretches.
inline constexpr engine::Rect kRoundInsets{20, 20, 18, 18};
inline constexpr const char* kBoardFrame = "board_300_7";
/// By how much that frame is larger than the wood in it, in width and in height.
inline constexpr float kBoardMargin = 14;
/// By how much the golden rim of a popup is smaller than its wood.
inline constexpr engine::Size kEdgeInset{16, 18};
inline constexpr float kBarHeight = 150;
inline constexpr int kStripOpacity = 120;

/// A filled plate with rounded corners, "round_box". The alpha of `color` becomes the opacity.
engine::NineSlice* makeRoundBox(engine::Size size, engine::Color color = engine::kWhite);
/// The same as a mere rim, "round_edge4".
engine::NineSlice* makeRoundEdge(engine::Size size, engine::Color color = engine::kWhite);
/// The golden rim that lies on a panel's wood.
engine::NineSlice* makeGoldEdge(engine::Size size);

/// "board_300_7", untinted, scaled so that its wood covers `size`.
engine::Sprite* makeBoard(engine::Size size);
/// Scales such a board anew.
void stretchBoard(engine::Sprite* board, engine::Size size);

/// The translucent dark backdrop of the in-game bars, anchored at its bottom left.
engine::ColorBox* makeDarkBar(engine::Size size);
/// The golden strip behind a caption, anchored at its bottom left.
engine::ColorBox* makeStrip(engine::Size size, int opacity = kStripOpacity);

/// An invisible button, anchored at its bottom left, that keeps touches from what lies behind it.
spriteButton* makeTouchBlocker(engine::Size size);
/// Dims an area from the parent's origin with black and covers it with a touch blocker, which is returned.
spriteButton* addDimmedBlocker(engine::Node* parent, engine::Size size, int dimOpacity);
