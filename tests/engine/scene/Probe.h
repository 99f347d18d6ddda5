/*
 * Lets tests read the events of a node, and their order among several nodes, from one shared
 * string, and step in through a hook.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// A touchable node of 100 x 100 that writes what happens to it into a log, as "name:event ".
class Probe : public engine::Node {
public:
    Probe(std::string name, std::string& log) : _log(log) {
        setName(std::move(name));
        setSize({100, 100});
        setTouchEnabled(true);
    }

    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    bool onTouchBegan(const engine::Touch&) override { return note("began"); }
    void onTouchMoved(const engine::Touch&) override { note("moved"); }
    void onTouchEnded(const engine::Touch&) override { note("ended"); }
    void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }
    bool onWheel(const engine::Wheel&) override { return note("wheel"); }
    bool onBackKey() override { return note("back"); }

    // The answer to a touch's beginning, the wheel and the back key; other events ignore it.
    bool accepts = true;
    /// Runs first in every handler.
    std::function<void(const std::string& event)> hook;

private:
    bool note(const std::string& event) {
        // Runs before the entry is written, so events the hook causes are logged ahead of this
        // one.
        if (hook) hook(event);
        _log += name() + ":" + event + " ";
        return accepts;
    }

    // Not owned; it must outlive the probe, which may still log its exit.
    std::string& _log;
};
