/*
 * Creating one singleton inside another's constructor must fix the order in which
 * destroySingletons takes them down. Outer builds Inner while it is being built itself, and both
 * destructors append to one shared string that shows the order.
 */
#include <gtest/gtest.h>

#include <string>

#include "_common/Singleton.h"

namespace {

std::string destroyed;

// Takes up the start of Outer, so its Singleton part lies at a different address and a pointer to
// that part must be adjusted.
struct FirstBase {
    virtual ~FirstBase() = default;
    int padding = 0;
};

struct Inner : Singleton<Inner> {
    ~Inner() override { destroyed += "inner "; }
};

struct Outer : FirstBase, Singleton<Outer> {
    Outer() { Inner::getInstance(); }
    ~Outer() override { destroyed += "outer "; }
    Outer* seenWhileConstructing = getInstance();
};

TEST(Singleton, ItsOwnConstructorSeesTheWholeObjectUnderConstruction) {
    Outer* const outer = Outer::getInstance();
    EXPECT_EQ(outer->seenWhileConstructing, outer);
    EXPECT_EQ(Outer::getInstance(), outer);
    destroySingletons();
}

TEST(Singleton, IsDestroyedBeforeThoseThatItsConstructorUsed) {
    destroyed.clear();
    Outer::getInstance();
    destroySingletons();
    EXPECT_EQ(destroyed, "outer inner ");
    EXPECT_EQ(Outer::peekInstance(), nullptr);
}

}  // namespace
