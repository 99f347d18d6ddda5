#pragma once

#include <functional>
#include <string>

#include "ui_toolkit/list/ListExItem.h"

class woodPanel;

/// A row of a list, on a wooden card.
class listRow : public ListExItem {
protected:
    /// Gives the row its size and its card; what is added from `zorder::kContent` on lies on top.
    void addFrame(engine::Size size);
    woodPanel* getFrame() const { return _pFrame; }

    /// Shows the position of a game at the row's right end as a button, in place of the last one.
    void showPreviewButton(float previewHeight, const std::string& record, std::function<void()> onTap);

private:
    woodPanel* _pFrame = nullptr;
    Node* _pPreview = nullptr;
};
