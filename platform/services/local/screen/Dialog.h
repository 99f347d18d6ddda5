#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace services {

/// A card over a dimmed screen that takes all input until it is answered. The back key closes it.
class Dialog final : public engine::Node {
public:
    /// The names of the buttons.
    static constexpr const char* kAcceptName = "services.accept";
    static constexpr const char* kCloseName = "services.close";

    /// A line of a list, which can be picked, or deleted, when it has a handler for that.
    struct Row {
        std::string text;
        std::function<void()> onPick = {};
        std::function<void()> onDelete = {};
    };

    /// What is empty is left out.
    struct Content {
        engine::Node* picture = nullptr;
        std::string title;
        std::string body;
        std::vector<Row> rows;
        std::string acceptText;
        /// Without this text, the card is closed by a cross in its corner.
        std::string closeText;
        /// Hides the game altogether.
        bool coversScreen = false;
        // One handler runs, once: one of these two, or a row's.
        std::function<void()> onAccept;
        std::function<void()> onClose;
    };

    bool init(const Content& content);
    /// Removes the dialog and runs the handler, unless it has been answered already.
    void finish(const std::function<void()>& handler);

    bool onBackKey() override;
    bool onWheel(const engine::Wheel&) override { return true; }

private:
    std::vector<engine::Node*> makeParts(const Content& content);
    engine::Node* makeCard(const Content& content);
    engine::Node* makeRow(const Row& row);
    engine::Node* makeButtons(const Content& content);
    engine::Node* makeButton(engine::Size size, engine::Node* face, std::function<void()> handler);

    std::function<void()> _onClose;
    bool _finished = false;
};

}  // namespace services
