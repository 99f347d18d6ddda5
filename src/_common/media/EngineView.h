#pragma once

#include "_common/device/PlatformView.h"

/// The view of the engine's director, as the platform bridge sees it.
class EngineView final : public PlatformView {
public:
    bool exists() const override;
    ViewSize frameSize() const override;
    void setFrameSize(ViewSize size) override;
    void setDesignSize(ViewSize size) override;
    bool capture(const std::string& path) override;
};
