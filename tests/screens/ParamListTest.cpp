/*
 * Builds a ParamList from a JSON template and checks what its lookups return and log. The fixture
 * instantiates the row anew for each test, once the engine exists and the component types are
 * registered. One test asks for names that are present, some of them twice, and another for a name
 * no list has, comparing both the result and the exact log output. The last feeds in a malformed
 * template, which must yield no object at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "screens/ScreenComponents.h"
#include "screens/core/ParamList.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// A list row whose entries repeat names, so only the first of each may answer.
const char* kRow = R"({"name": "Row", "components": [{"type": "ParamList",
    "nameSceneObject": [{"name": "图标", "value": "Icon"}, {"name": "图标", "value": "Badge"}],
    "nameSceneObjectArray": [{"name": "星星", "value": ["Icon", "Badge"]}],
    "nameString": [{"name": "key", "value": "first"}, {"name": "key", "value": "second"}],
    "nameStringArray": [{"name": "keys", "value": ["a", "b"]}],
    "nameObject": [{"name": "sprite", "value": "Atlas/coin"}],
    "nameObjectArray": [{"name": "sprites", "value": ["Atlas/a", "Atlas/b"]}]}],
    "children": [{"name": "Icon"}, {"name": "Badge"}]})";

class ParamListTest : public ::testing::Test {
protected:
    // Templates name components by type, so the types have to be registered before the first row
    // is built. Once is enough for the whole suite.
    static void SetUpTestSuite() { RegisterScreenComponents(); }
    // The engine is a member and so already exists when this body instantiates the row.
    ParamListTest() {
        GameObject* row = Templates::Instantiate(nlohmann::json::parse(kRow), "Row");
        list = row->GetComponent<ParamList>();
        // The object that the first of the two equally named scene entries points to; the second
        // points to Badge.
        icon = row->FindChild("Icon");
    }
    test::TestEngine engine;
    ParamList* list = nullptr;
    GameObject* icon = nullptr;
};

TEST_F(ParamListTest, FirstEntryOfANameWinsInEveryList) {
    ASSERT_NE(list, nullptr);
    // Compares pointers: the text "Icon" in the template has to resolve to the row's own child,
    // not to a copy.
    EXPECT_EQ(list->FindSceneObject("图标"), icon);
    EXPECT_EQ(list->FindString("key"), "first");
    // A fallback is used only when the name is missing, so here it must not replace the stored
    // value.
    EXPECT_EQ(list->FindString("key", "fallback"), "first");
    // Asserted, because the next line dereferences the result.
    ASSERT_NE(list->FindSceneObjectArray("星星"), nullptr);
    EXPECT_EQ(list->FindSceneObjectArray("星星")->size(), 2u);
    EXPECT_EQ(*list->FindStringArray("keys"), (std::vector<std::string>{"a", "b"}));
    // An object entry hands back its text as written in the template, through a pointer that is
    // null when the name is missing.
    EXPECT_EQ(*list->FindObject("sprite"), "Atlas/coin");
    EXPECT_EQ(list->FindObjectArray("sprites")->size(), 2u);
}

TEST_F(ParamListTest, MissingNamesGiveDefaultsOrNothingWithTheirOwnErrors) {
    // Reduces lookups with different return types to one pair, whether something was found and its
    // text, so that a single table can cover them. Pointers turn into the flag; FindString returns
    // a string in either case and so counts as found.
    const auto lookUp = [this](const std::string& what) -> std::pair<bool, std::string> {
        if (what == "FindSceneObject") return {list->FindSceneObject("无") != nullptr, ""};
        if (what == "FindSceneObject quiet") return {list->FindSceneObject("无", false), ""};
        if (what == "FindSceneObjectArray") return {list->FindSceneObjectArray("无"), ""};
        if (what == "FindString") return {true, list->FindString("无")};
        if (what == "FindString default") return {true, list->FindString("无", "dflt")};
        if (what == "FindStringArray") return {list->FindStringArray("无"), ""};
        if (what == "FindObject") return {list->FindObject("无"), ""};
        // Whatever the lines above did not match ends up here, which is how the FindObjectArray
        // case is reached.
        return {list->FindObjectArray("无"), ""};
    };
    // The scene object lookups and the object lookups word their errors differently. Both texts
    // contain the row's name and the name asked for, and are compared whole.
    const std::string widget = "Error:ParamList[Row]上无控件[无]";
    const std::string object = "Error:ParamList[Row]上无对象[无]";
    struct Case {
        const char* what;
        bool found;
        std::string value;
        std::vector<std::string> errors;
    };
    // Strings and string arrays are missed silently, while the other lookups report one error
    // each. Passing false to FindSceneObject suppresses its error but still gives null.
    const Case cases[] = {
        {"FindSceneObject", false, "", {widget}},      {"FindSceneObject quiet", false, "", {}},
        {"FindSceneObjectArray", false, "", {widget}}, {"FindString", true, "", {}},
        {"FindString default", true, "dflt", {}},      {"FindStringArray", false, "", {}},
        {"FindObject", false, "", {object}},           {"FindObjectArray", false, "", {object}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so messages of earlier lookups are not counted.
        test::LogCapture log;
        const auto [found, value] = lookUp(c.what);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(log.errors(), c.errors);
        // The total equals the number of errors, so a lookup may not log at any other level
        // either.
        EXPECT_EQ(log.all().size(), c.errors.size());
    }
}

TEST_F(ParamListTest, UnknownKeysOfAnEntryAreTemplateErrors) {
    test::LogCapture log;
    // The misspelt key makes the whole instantiation fail with null, rather than leaving an entry
    // without a value.
    EXPECT_EQ(Templates::Instantiate(nlohmann::json::parse(R"({"components": [{"type": "ParamList",
        "nameString": [{"name": "a", "valeu": "b"}]}]})"),
                                     "Bad"),
              nullptr);
    // Must hold before the first error is indexed below.
    ASSERT_EQ(log.errors().size(), 1u);
    // The message starts from the name passed to Instantiate and gives the path down to the bad
    // key: first component, first nameString entry. Only this part is fixed; the rest of the
    // wording may vary.
    EXPECT_NE(log.errors()[0].find("Bad: /components/0/nameString/0/valeu"), std::string::npos);
}

}  // namespace
}  // namespace cadence
