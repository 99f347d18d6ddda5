#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// The plain look of what the local services show, which sets it apart from the game.
namespace services::look {

inline constexpr engine::Color kPaper{250, 247, 240};
inline constexpr engine::Color kShade{232, 226, 214};
inline constexpr engine::Color kInk{40, 36, 32};
inline constexpr engine::Color kMuted{112, 104, 94};
inline constexpr engine::Color kAccent{32, 118, 104};
inline constexpr engine::Color kNight{34, 30, 27};

// Each is anchored at its centre.

engine::Node* roundedBox(engine::Size size, float radius, engine::Color color);
/// Centred lines, wrapped at `width`.
engine::Label* paragraph(const std::string& text, float fontSize, engine::Color color, float width);
/// One line, shrunk if it is wider than `width`.
engine::Label* line(const std::string& text, float fontSize, engine::Color color, float width);
engine::Node* cross(float size, engine::Color color);
/// A piece of a board with five stones in a row.
engine::Node* boardPicture();
engine::Node* personPicture();
engine::Node* tickPicture();

}  // namespace services::look
