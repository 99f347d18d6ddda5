#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

/// Records what the audio engine is told while this object lives. Its users link engine_audio.
class SoundLog {
public:
    using Kind = engine::AudioEvent::Kind;

    SoundLog() {
        engine::Audio::instance().setListener(
            [this](const engine::AudioEvent& event) { events.push_back(event); });
    }
    SoundLog(const SoundLog&) = delete;
    ~SoundLog() { engine::Audio::instance().setListener({}); }

    /// The files of the events of one kind, in order.
    std::vector<std::string> files(Kind kind = Kind::PlayEffect) const {
        std::vector<std::string> names;
        for (const engine::AudioEvent& event : events) {
            if (event.kind == kind) names.push_back(event.file);
        }
        return names;
    }

    std::size_t count(Kind kind) const { return files(kind).size(); }

    std::vector<engine::AudioEvent> events;
};
