#pragma once

#include <string>

#include "engine/render/Image.h"
#include "support/TempFolder.h"

/// The bytes of a PNG file of one colour.
inline std::string encodedPicture(int width, int height, engine::Color color = {255, 0, 0}) {
    const TempFolder folder;
    engine::Bitmap::filled(width, height, color).save(folder.path("picture.png"));
    return folder.read("picture.png");
}
