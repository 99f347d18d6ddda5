#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/local/screen/Dialog.h"

namespace services {

/// Where the local services show things: over the game, until this object goes. Main thread only.
class Screen {
public:
    /// Gives the text of a key in the player's language.
    using Translate = std::function<std::string(const std::string& key)>;

    explicit Screen(Translate translate) : _translate(std::move(translate)) {}
    ~Screen();

    std::string text(const std::string& key) const { return _translate ? _translate(key) : key; }

    /// Without a window, the dialog counts as closed at once and the result is null.
    Dialog* show(const Dialog::Content& content);
    /// Shows a strip of these proportions along the bottom; null without a window.
    engine::Node* showBanner(engine::Size shape);

private:
    void put(engine::Node* node, int z);

    Translate _translate;
    std::vector<engine::WeakRef<engine::Node>> _shown;
};

}  // namespace services
