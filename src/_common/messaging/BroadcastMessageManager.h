#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "_common/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

struct MessageData {
    int messageId = 0;
    engine::ValueMap values;
};

/// Hands numbered messages to the receivers of a channel, on the main thread. An owner is only a key:
/// it must unregister before it goes. Changes made during a delivery count from the next message.
class BroadcastMessageManager : public Singleton<BroadcastMessageManager> {
public:
    using Receiver = std::function<void(int messageId, const engine::ValueMap& values)>;
    static constexpr int kDefaultChannel = -1;

    /// Replaces the receiver that the owner had on the channel.
    void registReceiver(int channel, const engine::Object* owner, Receiver receiver);
    void registReceiver(const engine::Object* owner, Receiver receiver);
    void unregistReceiver(int channel, const engine::Object* owner, const Receiver& = {});
    void unregistReceiver(const engine::Object* owner, const Receiver& = {});

    /// Delivers at once. Main thread only.
    void sendMessage(int channel, int messageId, const engine::ValueMap& values);
    void sendMessage(int messageId, const engine::ValueMap& values = {});

    /// Delivers later, in the order of posting. Any thread.
    void postMessage(int channel, int messageId, engine::ValueMap values);
    void postMessage(int messageId, engine::ValueMap values = {});

private:
    struct QueuedMessage {
        int channel;
        MessageData message;
    };

    void drain();

    std::mutex _queueMutex;
    std::deque<QueuedMessage> _queue;
    engine::Lifetime _lifetime;
    std::map<int, std::map<const engine::Object*, Receiver>> _mapReceiver;
};
