#include "engine/render/gl/program.h"

#include "engine/platform/display.h"
#include "support/engine_test.h"

namespace bonko::gl {
namespace {

// Six switches give 64 variants of a shader that does next to nothing.
constexpr const char* kSwitches[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
const ShaderSource kSource{
    "void main() { gl_Position = vec4(float(ONE + TWO + THREE + FOUR + FIVE + SIX)); }",
    "out vec4 oColor;\nvoid main() { oColor = vec4(1.0); }",
    kSwitches,
};
constexpr unsigned kVariants = 64;
static_assert(ProgramSet::kKept < int(kVariants));

class ProgramSetTest : public EngineTest {
protected:
    /// Enough draws with one variant to make every other one old.
    void UseLongEnough(unsigned variant)
    {
        for (std::uint64_t use = 0; use <= ProgramSet::kRecentUses; ++use)
            programs.Use(variant);
    }

    Display display{{.offscreen = true}};
    ProgramSet programs{kSource};
    const int liveBefore = Program::liveCount();
    const int compiledBefore = ProgramSet::compiledCount();
};

TEST_F(ProgramSetTest, PastTheCapMakingOneLetsGoOfTheOneUsedLongestAgo)
{
    for (unsigned variant = 0; variant < ProgramSet::kKept; ++variant)
        programs.Use(variant);
    UseLongEnough(0);
    programs.Use(ProgramSet::kKept);
    EXPECT_EQ(Program::liveCount(), liveBefore + ProgramSet::kKept);

    // Variant 0 was used last of all and is still there; variant 1, used longest ago, is made again.
    programs.Use(0);
    EXPECT_EQ(ProgramSet::compiledCount(), compiledBefore + ProgramSet::kKept + 1);
    programs.Use(1);
    EXPECT_EQ(ProgramSet::compiledCount(), compiledBefore + ProgramSet::kKept + 2);
    EXPECT_EQ(Program::liveCount(), liveBefore + ProgramSet::kKept);
}

TEST_F(ProgramSetTest, VariantsInRecentUseAreKeptPastTheCap)
{
    for (int round = 0; round < 3; ++round) {
        for (unsigned variant = 0; variant < kVariants; ++variant)
            programs.Use(variant);
    }
    EXPECT_EQ(Program::liveCount(), liveBefore + int(kVariants));
    EXPECT_EQ(ProgramSet::compiledCount(), compiledBefore + int(kVariants));
}

TEST_F(ProgramSetTest, TheOldestOfAnySetGoesAndASetThatGoesTakesItsVariants)
{
    {
        ProgramSet other{kSource};
        other.Use(0);
        UseLongEnough(0);
        for (unsigned variant = 1; variant + 1 < ProgramSet::kKept; ++variant)
            programs.Use(variant);
        EXPECT_EQ(Program::liveCount(), liveBefore + ProgramSet::kKept);
        // The other set's one variant is the oldest of all.
        programs.Use(ProgramSet::kKept - 1);
        EXPECT_EQ(Program::liveCount(), liveBefore + ProgramSet::kKept);
        other.Use(0);
        EXPECT_EQ(ProgramSet::compiledCount(), compiledBefore + ProgramSet::kKept + 2);
    }
    EXPECT_EQ(Program::liveCount(), liveBefore + ProgramSet::kKept);
}

}
}
