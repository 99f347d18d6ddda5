#pragma once

/// The z orders that the screens share, from back to front.
namespace zorder {
inline constexpr int kBack = 0;
inline constexpr int kFace = 10;      ///< A widget's own picture.
inline constexpr int kBoard = 20;     ///< The wood of a bar or card.
inline constexpr int kContent = 100;  ///< Captions, and the widgets on a panel.
inline constexpr int kRaised = 1000;
inline constexpr int kCorner = 2000;  ///< Close and back buttons.
inline constexpr int kFront = 10000;
inline constexpr int kBlocker = 999999;  ///< A touch blocker over a whole scene.
inline constexpr int kCover = 1000000;   ///< What covers a widget: its dark copy, a badge.
inline constexpr int kPopup = 10000000;
inline constexpr int kIndicator = 20000000;
}  // namespace zorder
