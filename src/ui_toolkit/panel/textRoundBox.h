#pragma once

#include <string>

#include "engine/scene/NineSlice.h"

/// A rounded plate with a caption that shrinks to fit.
class textRoundBox : public engine::NineSlice {
public:
    enum TTYPE : int {
        LIGHT,  ///< The caption of a tool button.
        DARK,   ///< The face of a dialog's button.
    };

    /// Any other style gives the bare plate.
    static textRoundBox* create(const std::string& text, TTYPE style);
    virtual bool init(const std::string& text, TTYPE style);
};
