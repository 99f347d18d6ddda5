#pragma once

/// A screen that shows item counts, and wants to know when the shop has changed them.
class shopPopupDelegate {
public:
    virtual void shopValueChanged() = 0;

protected:
    ~shopPopupDelegate() = default;
};
