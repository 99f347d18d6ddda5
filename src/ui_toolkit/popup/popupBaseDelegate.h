#pragma once

/// What the popup stack needs of a popup.
class popupBaseDelegate {
public:
    /// The back key was pressed while this is the newest popup.
    virtual void onAndroidBackPress() = 0;

protected:
    ~popupBaseDelegate() = default;
};
