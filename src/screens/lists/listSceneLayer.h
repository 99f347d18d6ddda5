#pragma once

#include <functional>

#include "online/api/ApiClient.h"
#include "ui_toolkit/list/ListViewExDelegate.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// A screen that is one list under a title bar, and from which the way back leads to the main menu.
class listSceneLayer : public _baseSceneLayer, public ListViewExDataSource, public ListViewExDelegate {
public:
    void onAndroidBackPress() override;
    engine::Size cellSizeForTable(ListViewEx* list) override;

protected:
    /// Builds the screen, with `headerHeight` left free between the title bar and the list.
    void build(const char* titleKey, float rowHeight, float headerHeight = 0);
    ListViewEx* getList() const { return _pList; }
    /// The top of the title bar.
    static float getTop();

    /// Shows "No record" if there are no rows.
    void refreshEmptyNotice();
    /// Blocks the screen until the returned callback is given the server's answer; after a success, that
    /// reloads the list and calls `onLoaded`. It does nothing once the screen is gone.
    ApiClient::Callback beginLoading(std::function<void()> onLoaded);

private:
    void addTitleBar(const char* titleKey);

    float _fRowHeight = 0;
    ListViewEx* _pList = nullptr;
    Node* _pEmptyNotice = nullptr;
};
