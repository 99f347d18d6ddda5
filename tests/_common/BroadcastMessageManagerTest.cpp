/*
 * Runs the message bus through receivers that append to one string, so a single comparison shows
 * who received what and in which order. A posted message waits until runPosted delivers it, while
 * sendMessage has run the receivers by the time it returns.
 */
#include <thread>

#include "_common/messaging/BroadcastMessageManager.h"
#include "engine/core/Scheduler.h"
#include "support/DeviceTest.h"

namespace {

class MessageBusTest : public DeviceTest {
protected:
    struct Owner : engine::Object {};

    BroadcastMessageManager::Receiver note(const std::string& name) {
        return [this, name](int id, const engine::ValueMap& values) {
            received += name + std::to_string(id) + engine::lookUp(values, "text").asString() + ' ';
        };
    }

    BroadcastMessageManager& bus = *BroadcastMessageManager::getInstance();
    Owner owners[2];
    std::string received;
};

TEST_F(MessageBusTest, APostedMessageGoesToItsOwnChannelInOrder) {
    bus.registReceiver(&owners[0], note("default"));
    bus.registReceiver(7, &owners[0], note("seven"));
    std::jthread([&] {
        // No receiver is registered on channel 9, so this message leaves no trace in the expected
        // string.
        bus.postMessage(9, 1, {});
        bus.postMessage(2, {{"text", "!"}});
        bus.postMessage(7, 3, {});
        bus.postMessage(4);
    }).join();
    EXPECT_EQ(received, "");
    runPosted();
    EXPECT_EQ(received, "default2! seven3 default4 ");
}

TEST_F(MessageBusTest, ChangesDuringADeliveryCountFromTheNextMessage) {
    bus.registReceiver(&owners[1], note("replaced"));
    // The same owner registers again, which replaces its earlier receiver instead of adding a
    // second one.
    bus.registReceiver(&owners[1], note("second"));
    bus.registReceiver(&owners[0], [&](int, const engine::ValueMap&) {
        // This removes both owners in the middle of message 1, yet "second" still gets it; message
        // 2 then finds nobody.
        for (const Owner& owner : owners) bus.unregistReceiver(&owner);
        received += "first ";
    });
    bus.sendMessage(1);
    bus.sendMessage(2);
    EXPECT_EQ(received, "first second1 ");
}

TEST_F(MessageBusTest, WhatAReceiverPostsIsDelivered) {
    bus.registReceiver(7, &owners[0], note("echo"));
    bus.registReceiver(&owners[0], [&](int id, const engine::ValueMap&) { bus.postMessage(7, id, {}); });
    bus.postMessage(1);
    runPosted();
    EXPECT_EQ(received, "echo1 ");
}

}  // namespace
