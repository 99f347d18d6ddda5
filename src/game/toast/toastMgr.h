#pragma once

#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class Node;
}

namespace quillbarrowco {

struct ToastMessageData {
    std::string text;
    int fontSize = 25;
    engine::Color color = engine::kWhite;
    /// Seconds, with the fades.
    float displayTime = 0;
};

}  // namespace quillbarrowco

/// Shows short notices one after another near the bottom of whatever scene is running.
class toastMgr : public engine::Object {
public:
    ~toastMgr() override;

    /// Queues a notice that stays for `seconds` and half a second of fading.
    void showToast(std::string text, float seconds, engine::Color color);
    /// The step of every frame in which a notice is waiting or showing.
    void onSchedule(float dt);

private:
    void present(const quillbarrowco::ToastMessageData& toast, engine::Node& scene);

    std::deque<quillbarrowco::ToastMessageData> _queToasts;
    /// Counted down here as well as ended by the notice itself, which may vanish with its scene.
    float _fTimeLeft = 0;
    engine::WeakRef<engine::Node> _pShown;
};
