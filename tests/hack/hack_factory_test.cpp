/*
 * Checks that a hack factory, a copyable callable, builds a separate object of its class on each
 * call from the arguments captured when it was made. One small hack holds a counter, to show that
 * objects share no state. The other stores its constructor arguments, to show that they arrive.
 */
#include "hack/hack_factory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using namespace hack;

namespace {

class CountedHack : public VeyraHack {
public:
    std::int32_t counter = 7;
};

class ChoiceHack : public VeyraHack {
public:
    ChoiceHack(int a, int b, int c, int d)
        : choices{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                  static_cast<std::uint8_t>(d)} {}
    std::array<std::uint8_t, 4> choices;
};

TEST(HackFactory, EveryCallMakesANewObjectOfItsClassInTheStartingState) {
    const HackFactory factory = MakeFactory<CountedHack>();
    std::unique_ptr<VeyraHack> first = factory();
    std::unique_ptr<VeyraHack> second = factory();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both objects are alive at this point, so different addresses prove that there are two.
    ASSERT_NE(first.get(), second.get());
    auto* a = dynamic_cast<CountedHack*>(first.get());
    auto* b = dynamic_cast<CountedHack*>(second.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->counter = 99;
    EXPECT_EQ(b->counter, 7);
    first.reset();
    EXPECT_EQ(b->counter, 7);
}

TEST(HackFactory, CapturedArgumentsReachEveryObjectAndEachFactoryKeepsItsOwn) {
    std::vector<HackFactory> factories;
    factories.push_back(MakeFactory<ChoiceHack>(3, 0, 2, 1));
    factories.push_back(MakeFactory<ChoiceHack>(0, 1, 2, 3));
    // Copied before the original is replaced: the copy must go on giving 3, 0, 2, 1 while
    // factories[0] gives 1, 1, 1, 1.
    const HackFactory copy = factories[0];
    factories[0] = MakeFactory<ChoiceHack>(1, 1, 1, 1);

    const auto choices = [](const HackFactory& factory) {
        std::unique_ptr<VeyraHack> hack = factory();
        // The cast throws for an object of another class. The array is returned by value, as the
        // hack is destroyed on return.
        return dynamic_cast<ChoiceHack&>(*hack).choices;
    };
    using Choices = std::array<std::uint8_t, 4>;
    EXPECT_EQ(choices(copy), (Choices{3, 0, 2, 1}));
    EXPECT_EQ(choices(copy), (Choices{3, 0, 2, 1}));
    EXPECT_EQ(choices(factories[0]), (Choices{1, 1, 1, 1}));
    EXPECT_EQ(choices(factories[1]), (Choices{0, 1, 2, 3}));
}

}  // namespace
