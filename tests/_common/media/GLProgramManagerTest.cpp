/*
 * Checks that shader programs are cached by the address of their source, not by its text, together
 * with a number. The build helper uses one vertex source throughout and varies the fragment
 * source. One test places equal sources exactly 4 GiB apart to show that the whole address counts.
 */
#include <sys/mman.h>

#include <cstring>

#include "_common/media/GLProgramManager.h"
#include "support/ui/UiTest.h"

using engine::Program;

namespace {

class GLProgramManagerTest : public UiTest {
protected:
    engine::Ref<Program> build(const char* fragment, unsigned number = 0) {
        return GLProgramManager::getInstance()->createWithByteArrays(Program::kStandardVertexSource, fragment,
                                                                     number);
    }

    const char* const source = Program::kStandardFragmentSource;
};

TEST_F(GLProgramManagerTest, KeepsOneProgramForEachAddressAndNumberUntilReleased) {
    const auto first = build(source);
    ASSERT_TRUE(first);
    EXPECT_EQ(build(source).get(), first.get());
    EXPECT_NE(build(source, 1).get(), first.get());
    // Equal text at a different address, hence a different program.
    EXPECT_NE(build(std::string(source).c_str()).get(), first.get());
    EXPECT_FALSE(build(nullptr));
    EXPECT_FALSE(build("not a shader"));

    GLProgramManager::getInstance()->releaseAll();
    // The old program is still held by first, so a new one cannot happen to reuse its address.
    EXPECT_NE(build(source).get(), first.get());
}

TEST_F(GLProgramManagerTest, TellsApartAddressesThatDifferOnlyAboveBit32) {
    constexpr std::size_t kDistance = std::size_t{1} << 32, kPage = 1 << 16;
    // Reserves addresses without memory behind them. Only 64 KiB at each end are made writable
    // later, enough for one copy of the source.
    void* reserved =
        mmap(nullptr, kDistance + kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) GTEST_SKIP() << "no room for 4 GiB of addresses";
    // The two addresses differ by 2 to the power of 32, so their lower 32 bits are equal and a key
    // cut to 32 bits would confuse them.
    char* const copies[] = {static_cast<char*>(reserved), static_cast<char*>(reserved) + kDistance};
    for (char* copy : copies) {
        mprotect(copy, kPage, PROT_READ | PROT_WRITE);
        std::strcpy(copy, source);
    }

    EXPECT_NE(build(copies[0]).get(), build(copies[1]).get());
    munmap(reserved, kDistance + kPage);
}

}  // namespace
