/*
 * Checks when objects die: one from make lives until the release pool is drained, or longer while
 * a Ref holds it, and a WeakRef tells whether it is gone. Probe calls back from its destructor so
 * that tests can count or act there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct Probe : Object {
    ~Probe() override {
        if (onDestroy) onDestroy();
    }
    bool init(bool succeeds, std::function<void()> whenDestroyed) {
        // Stored before the result is known, so that the destruction after a failed init is
        // reported too.
        onDestroy = std::move(whenDestroyed);
        return succeeds;
    }
    std::function<void()> onDestroy;
};

TEST(Object, LivesToTheEndOfTheFrameOrAsLongAsARefHoldsIt) {
    const WeakRef<Probe> loose = make<Probe>();
    Ref<Probe> held = make<Probe>();
    const WeakRef<Probe> watched = held.get();
    EXPECT_TRUE(loose);

    drainReleasePool();
    EXPECT_FALSE(loose);
    Ref<Object> second = held;
    held = nullptr;
    EXPECT_TRUE(watched);
    second = nullptr;
    EXPECT_FALSE(watched);
}

TEST(Object, AFailedInitDestroysItAtOnce) {
    int destroyed = 0;
    EXPECT_EQ(create<Probe>(false, [&] { ++destroyed; }), nullptr);
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, ItsDestructorMayTakeARefAndMakeObjectsButMeetsNoGuardedCallback) {
    int destroyed = 0;
    int called = 0;
    Probe* const probe = make<Probe>();
    std::function<void()> callback = probe->guard([&] { ++called; });
    callback();
    probe->onDestroy = [&] {
        // Dropping this Ref must not destroy the probe a second time.
        const Ref<Probe> self = probe;
        callback();
        // Enters the pool during the drain and must die in that same drain: one count here, one
        // for the probe.
        create<Probe>(true, [&] { ++destroyed; });
        ++destroyed;
    };
    drainReleasePool();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(called, 1);
}

TEST(Lifetime, RevokingDropsEarlierCallbacksOnly) {
    int sum = 0;
    const auto add = [&](int amount) { sum += amount; };
    Lifetime lifetime;
    auto earlier = lifetime.guard(add);
    lifetime.revoke();
    auto later = lifetime.guard(add);
    earlier(1);
    later(10);
    EXPECT_EQ(sum, 10);
}

}  // namespace
}  // namespace engine
