/*
 * Plays the parts of a banner and of full-screen ads with the host's own Screen. Preparing,
 * loading and reporting all pass through the single responder of LocalAds, whose `ok` decides
 * whether a load or a reward counts. A strip needs both a finished load and a wish to be seen; a
 * card uses up its load with each showing and reports Covering, then Hidden.
 */
#include "services/local/LocalAds.h"

#include "engine/core/Scheduler.h"
#include "services/local/screen/Countdown.h"
#include "services/local/screen/Look.h"

namespace services {

void LocalAds::Strip::prepare(const std::string&, engine::Size shape, Done done) {
    _shape = shape;
    _loaded = false;
    setVisible(false);
    _ads._responder.post(std::move(done));
}

void LocalAds::Strip::load() {
    const auto onLoaded = _lifetime.guard([this] {
        _loaded = true;
        // Carries out a wish made before the load ended: setVisible(true) on an unloaded strip
        // only records it.
        setVisible(_visible);
    });
    _ads._responder.post([onLoaded](bool ok) {
        // A failed load changes nothing, so a strip already showing stays.
        if (ok) engine::runOnMainThread(onLoaded);
    });
}

void LocalAds::Strip::setVisible(bool visible) {
    _visible = visible;
    const bool seen = _visible && _loaded;
    if (seen && !_node) _node = _ads._screen.showBanner(_shape);
    if (_node) _node->setVisible(seen);
}

void LocalAds::Card::prepare(const std::string&, Done done) {
    _loaded = false;
    _ads._responder.post(std::move(done));
}

void LocalAds::Card::load() {
    _ads._responder.post([this](bool ok) { _loaded = ok; });
}

void LocalAds::Card::show(std::shared_ptr<AdListener> listener) {
    _loaded = false;
    _listener = std::move(listener);
    // The listener must be stored first, because report copies it into the posted call.
    report(Presentation::Covering);

    Screen& screen = _ads._screen;
    _dialog = screen.show(
        {.picture = _isVideo ? makeCountdown(kVideoSeconds, [this] { finishVideo(); }) : look::boardPicture(),
         .title = screen.text(_isVideo ? "SERVICE_VIDEO_TITLE" : "SERVICE_AD_TITLE"),
         .body = screen.text(_isVideo ? "SERVICE_VIDEO_BODY" : "SERVICE_AD_BODY"),
         .closeText = _isVideo ? "" : screen.text("SERVICE_CLOSE"),
         .coversScreen = true,
         .onClose = [this] { report(Presentation::Hidden); }});
}

void LocalAds::Card::finishVideo() {
    _dialog->finish([this] {
        // The reward is posted before Hidden. When `ok` is false the reward is dropped, but Hidden
        // is still reported, so the game can go on.
        _ads._responder.post([listener = _listener](bool ok) {
            if (ok) listener->OnRewarded({.amount = 1});
        });
        report(Presentation::Hidden);
    });
}

void LocalAds::Card::report(Presentation state) {
    _ads._responder.post(
        [listener = _listener, state](bool) { listener->OnPresentationStateChanged(state); });
}

}  // namespace services
