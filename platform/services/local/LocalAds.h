/*
 * Holds one banner and two full-screen ads that share a screen and a responder. The ads are nested
 * objects that reach both through a reference back to their owner, so they live exactly as long as
 * it does. Changing the behaviour or settling therefore affects all three at once.
 */
#pragma once

#include <atomic>

#include "engine/core/Responder.h"
#include "services/Ads.h"
#include "services/local/screen/Screen.h"

namespace services {

/// Advertising without advertisers: a quiet strip, a card, and a countdown for a video.
class LocalAds final : public Ads {
public:
    static constexpr float kVideoSeconds = 3;

    explicit LocalAds(Screen& screen) : _screen(screen) {}

    void start(const std::string&) override {}
    Banner& banner() override { return _banner; }
    FullScreenAd& interstitial() override { return _interstitial; }
    FullScreenAd& video() override { return _video; }

    void setBehaviour(engine::Behaviour behaviour) { _responder.setBehaviour(behaviour); }
    void settle() { _responder.settle(); }

private:
    class Strip final : public Banner {
    public:
        explicit Strip(LocalAds& ads) : _ads(ads) {}

        void prepare(const std::string& unitId, engine::Size shape, Done done) override;
        void load() override;
        void setVisible(bool visible) override;

    private:
        LocalAds& _ads;
        engine::Size _shape;
        bool _loaded = false;
        // The latest wish, kept apart from `_loaded` so that either may come first.
        bool _visible = false;
        engine::WeakRef<engine::Node> _node;
        engine::Lifetime _lifetime;
    };

    class Card final : public FullScreenAd {
    public:
        Card(LocalAds& ads, bool isVideo) : _ads(ads), _isVideo(isVideo) {}

        void prepare(const std::string& unitId, Done done) override;
        void load() override;
        bool isLoaded() const override { return _loaded; }
        void show(std::shared_ptr<AdListener> listener) override;

    private:
        void report(Presentation state);
        void finishVideo();

        LocalAds& _ads;
        bool _isVideo;
        // Atomic because posted answers write it while isLoaded may be read elsewhere.
        std::atomic<bool> _loaded = false;
        std::shared_ptr<AdListener> _listener;
        engine::WeakRef<Dialog> _dialog;
    };

    Screen& _screen;
    // This and the two cards receive the owner before `_responder` is constructed, so their
    // constructors may only keep the reference.
    Strip _banner{*this};
    Card _interstitial{*this, false};
    Card _video{*this, true};
    // Declared last and so destroyed first, while the strip and cards that its callbacks point to
    // still exist.
    engine::Responder _responder;
};

}  // namespace services
