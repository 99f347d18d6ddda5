#pragma once

#include "engine/render/Color.h"

/// The colours that the screens share.
namespace palette {
inline constexpr engine::Color kWood{255, 200, 200};     ///< The tint of a panel's board.
inline constexpr engine::Color kRedWood{160, 100, 100};  ///< The tint of a menu button.
inline constexpr engine::Color kGold{255, 222, 130};     ///< A panel's edge and its caption strips.
inline constexpr engine::Color kBrown{80, 54, 20};       ///< Titles.
inline constexpr engine::Color kDark{22, 22, 22};        ///< The bars over the board.
inline constexpr engine::Color kInk{20, 20, 20};
inline constexpr engine::Color kDarkText{40, 40, 40};
inline constexpr engine::Color kLightText{240, 240, 240};
inline constexpr engine::Color kSoftWhite{230, 230, 230};
inline constexpr engine::Color kGreen{50, 237, 50};  ///< A win, a rise in rank.
}  // namespace palette
