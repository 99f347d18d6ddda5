#include "_common/messaging/BroadcastMessageManager.h"

#include "engine/core/Scheduler.h"

void BroadcastMessageManager::registReceiver(int channel, const engine::Object* owner, Receiver receiver) {
    _mapReceiver[channel][owner] = std::move(receiver);
}

void BroadcastMessageManager::registReceiver(const engine::Object* owner, Receiver receiver) {
    registReceiver(kDefaultChannel, owner, std::move(receiver));
}

void BroadcastMessageManager::unregistReceiver(int channel, const engine::Object* owner, const Receiver&) {
    const auto found = _mapReceiver.find(channel);
    if (found == _mapReceiver.end()) return;
    found->second.erase(owner);
    if (found->second.empty()) _mapReceiver.erase(found);
}

void BroadcastMessageManager::unregistReceiver(const engine::Object* owner, const Receiver&) {
    unregistReceiver(kDefaultChannel, owner);
}

void BroadcastMessageManager::sendMessage(int channel, int messageId, const engine::ValueMap& values) {
    const auto found = _mapReceiver.find(channel);
    if (found == _mapReceiver.end()) return;
    // A copy, because a receiver may register or unregister.
    for (const auto receivers = found->second; const auto& [owner, receiver] : receivers) {
        if (receiver) receiver(messageId, values);
    }
}

void BroadcastMessageManager::sendMessage(int messageId, const engine::ValueMap& values) {
    sendMessage(kDefaultChannel, messageId, values);
}

void BroadcastMessageManager::postMessage(int channel, int messageId, engine::ValueMap values) {
    const std::scoped_lock guard(_queueMutex);
    _queue.push_back({channel, {messageId, std::move(values)}});
    engine::runOnMainThread(_lifetime.guard([this] { drain(); }));
}

void BroadcastMessageManager::postMessage(int messageId, engine::ValueMap values) {
    postMessage(kDefaultChannel, messageId, std::move(values));
}

// Receivers run outside the lock; what they post waits for a later drain.
void BroadcastMessageManager::drain() {
    std::unique_lock guard(_queueMutex);
    const auto queued = std::exchange(_queue, {});
    guard.unlock();
    for (const auto& [channel, message] : queued) sendMessage(channel, message.messageId, message.values);
}
