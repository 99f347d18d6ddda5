#pragma once

#include "board_ai/patterns/bitValue.h"

/// Names the shape of a read and its defence points. This is the definition; play uses `ShapeTable`, which is
/// filled from it.
KIVO::LineShape classifyShape(const bitValue& read, KIVO::TDOLTYPE colour);
