#pragma once

/// A screen that shows item counts, and wants to know when the shop has changed them. The shop tells the one
/// that opened it; a credit that no open shop passes on reaches every one that lives.
class shopPopupDelegate {
public:
    virtual void shopValueChanged() = 0;

    /// Tells every living delegate, newest last.
    static void tellAll();

protected:
    shopPopupDelegate();
    shopPopupDelegate(const shopPopupDelegate&);
    shopPopupDelegate& operator=(const shopPopupDelegate&) = default;
    ~shopPopupDelegate();
};
