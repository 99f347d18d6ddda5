#pragma once

#include <string>
#include <string_view>

#include "engine/scene/NineSlice.h"

/// The part of the screen above the advertising banner.
engine::Rect gameVisibleRect();

/// The flag of a country code, or the unknown country's where there is none.
engine::Sprite* makeCountryFlagImage(const std::string& code);

/// The node itself, or else the first match below it, depth first; null when there is none.
engine::Node* getRecursiveChildByTag(engine::Node* node, int tag);
engine::Node* getRecursiveChildByName(engine::Node* node, std::string_view name);

/// Takes the sprite out of its parent and saves its picture, as a JPEG, in the document folder. Answers the
/// file's path, or an empty text when it could not be written.
std::string nodeToPngFile(engine::Sprite* sprite);

/// Gives a picture a faint black copy behind it, in place of an earlier one. The copy is shifted by the sum
/// of each range's two ends; a nine-slice's also grows by their difference.
void _makeShadow(engine::NineSlice* node, engine::Point xRange, engine::Point yRange);
void _makeShadow(engine::Sprite* node, engine::Point xRange, engine::Point yRange);
