/*
 * Exercises a registry kept per interface type: an object registers through a member for as long
 * as it lives, and the static Current() answers with the latest one still alive, or with the
 * interface's default behaviour when there is none. That state is shared by the whole process, so
 * a test relies on earlier ones having let their registrations end.
 */
#include "platform/CurrentImplementation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace cadence {
namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const { return "default"; }
};
using CurrentGreeter = CurrentImplementation<Greeter>;

struct NamedGreeter : Greeter {
    explicit NamedGreeter(std::string name) : name(std::move(name)) {}
    std::string Greet() const override { return name; }
    std::string name;
    // Declared after name, so it registers once name is built and ends before name is destroyed.
    // Moved above name, it would leave a moment when Current() could reach an object without a
    // usable name.
    CurrentGreeter registration{*this};
};

TEST(CurrentImplementationTest, TheLatestLiveImplementationAnswersAndTheDefaultWithoutOne) {
    EXPECT_FALSE(CurrentGreeter::HasCurrent());
    EXPECT_EQ(CurrentGreeter::Current().Greet(), "default");
    {
        NamedGreeter real("real");
        EXPECT_EQ(CurrentGreeter::Current().Greet(), "real");
        {
            NamedGreeter overlay("overlay");
            EXPECT_EQ(CurrentGreeter::Current().Greet(), "overlay");
        }
        EXPECT_EQ(CurrentGreeter::Current().Greet(), "real") << "the one before is back";
    }
    EXPECT_FALSE(CurrentGreeter::HasCurrent());
    EXPECT_EQ(CurrentGreeter::Current().Greet(), "default");
}

TEST(CurrentImplementationTest, AnImplementationThatEndsOutOfOrderLeavesTheLatestCurrent) {
    // The optional lets the older object end first, against scope order. Building it in place ties
    // the registration to the object stored inside.
    std::optional<NamedGreeter> first(std::in_place, "first");
    NamedGreeter second("second");
    first.reset();  // never dangles: its registration ended with it
    EXPECT_EQ(CurrentGreeter::Current().Greet(), "second");
}

}  // namespace
}  // namespace cadence
