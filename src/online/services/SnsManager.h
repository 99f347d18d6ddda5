#pragma once

#include <string>

#include "_common/Singleton.h"
#include "engine/render/Geometry.h"

/// Hands shares to the Java share handler.
class SnsManager final : public Singleton<SnsManager> {
public:
    static constexpr const char* kShareClass = "com/zumbra/zumbraSDK/sns/zumbraSnsHandler";

    /// False when the device cannot share. The rectangle is for devices that anchor their share sheet.
    bool sendImageShare(const std::string& title, const std::string& text, const std::string& imagePath,
                        const engine::Rect& anchor) const;
};
