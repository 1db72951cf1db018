/*
 * Builds object trees from JSON templates and checks both the result and the error reports. Mover
 * is registered with one field of each supported kind, and the fixture serves a few template files
 * from memory, one of them cut short. Instantiate takes either a resource name, which it looks up
 * among those files, or parsed JSON with a file name for its messages. Component types have to be
 * registered before a template that uses them is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Templates store the enumerator as its number, so "side": 2 means Right.
enum class Side { Left, Center, Right };

// A component whose fields cover number, whole number, flag, enum, text, vector, list, object
// reference and list of references. The defaults differ from the values in kBall, so a field that
// was not read shows up.
class Mover : public Component {
public:
    float speed = 1.0f;
    int lane = 0;
    bool loop = false;
    Side side = Side::Center;
    std::string clip;
    glm::vec3 offset{0.0f};
    std::vector<float> beats;
    Handle<GameObject> model;
    std::vector<Handle<GameObject>> coins;
    // What Init saw, to prove references resolve before any hook runs.
    std::string modelAtInit;

protected:
    // Copies the name at once, because a look at the model after building could not tell whether
    // the reference was set before or after Init.
    void Init() override { modelAtInit = model ? model->name() : "none"; }
};

// The strings are the keys used in the JSON. A key outside this list is an error, as the "sped"
// case shows.
void RegisterMover() {
    ComponentRegistry::Register<Mover>("Mover")
        .Field("speed", &Mover::speed)
        .Field("lane", &Mover::lane)
        .Field("loop", &Mover::loop)
        .Field("side", &Mover::side)
        .Field("clip", &Mover::clip)
        .Field("offset", &Mover::offset)
        .Field("beats", &Mover::beats)
        .Field("model", &Mover::model)
        .Field("coins", &Mover::coins);
}

// Nested twice in kBall, where the name and position given beside "template" replace its own,
// while tag, layer and children are kept.
const char* kCoin =
    R"({"name": "Coin", "tag": "Coin", "layer": 8, "children": [{"name": "mesh"}]})";
// References are paths from the object that holds the component. "coins/b/mesh" leads into a
// nested template, so it can be resolved only once the children are built.
const char* kBall = R"({
  "name": "Ball", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Mover", "speed": 7.5, "lane": -2, "loop": true, "side": 2,
                  "clip": "hop", "offset": [0, 0.5, 0], "beats": [0.5, 1, 1.5],
                  "model": "model", "coins": ["coins/a", "coins/b/mesh"]}],
  "children": [
    {"name": "model", "active": false},
    {"name": "coins", "children": [
      {"template": "Game/Coin", "name": "a", "position": [0, 0, 5]},
      {"template": "Game/Coin", "name": "b"}]}]})";

class TemplateTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so this also registers Mover again each time.
    TemplateTest()
        : engine_(test::TestEngine::ResourceFiles{{"Game/Coin.json", kCoin},
                                                  {"Game/Ball.json", kBall},
                                                  {"Game/Broken.json", "{\"name\": "}}) {
        RegisterMover();
    }
    test::TestEngine engine_;
};

TEST_F(TemplateTest, BuildsFieldsTransformsNestedTemplatesAndReferences) {
    // Resource names leave out the extension: this finds "Game/Ball.json".
    GameObject* ball = Templates::Instantiate("Game/Ball");
    ASSERT_NE(ball, nullptr);
    auto* mover = ball->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 7.5f);
    EXPECT_EQ(mover->lane, -2);
    EXPECT_TRUE(mover->loop);
    EXPECT_EQ(mover->side, Side::Right);
    EXPECT_EQ(mover->clip, "hop");
    EXPECT_EQ(mover->offset, glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(mover->beats, (std::vector<float>{0.5f, 1, 1.5f}));
    EXPECT_EQ(mover->modelAtInit, "model");
    // Stops the test here on a wrong count, since the next lines index the list.
    ASSERT_EQ(mover->coins.size(), 2u);
    EXPECT_EQ(mover->coins[0]->name(), "a");
    EXPECT_EQ(mover->coins[1]->Path(), "Ball/coins/b/mesh");
    EXPECT_EQ(ball->transform().localPosition(), glm::vec3(1, 2, 3));
    // A quarter turn about y takes the x axis to minus z. The distance is compared with a
    // tolerance, as the rotation is not exact in floating point.
    const glm::vec3 turned = ball->transform().localRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::distance(turned, glm::vec3(0, 0, -1)), 0.0f, 1e-5);  // yaw of 90 degrees
    EXPECT_FALSE(ball->FindChild("model")->activeSelf());
    GameObject* a = ball->FindChild("coins/a");
    EXPECT_EQ(a->tag(), "Coin");
    EXPECT_EQ(a->layer(), 8);
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(0, 0, 5));
    EXPECT_NE(ball->FindChild("coins/b/mesh"), nullptr);
}

TEST_F(TemplateTest, ErrorsNameTheFileAndJsonPathAndBuildNothing) {
    struct Case {
        const char* doc;
        const char* message;
    };
    // Each message is the file, the JSON path of the offending value and the reason. List
    // positions count from zero, so "x" in [1, "x"] is beats/1. A whole-number field refuses 1.5
    // and does not round it.
    const std::vector<Case> cases = {
        {R"({"components": [{"type": "Jumper"}]})",
         "t.json: /components/0/type: unknown component type \"Jumper\""},
        {R"({"children": [{"components": [{"type": "Mover", "sped": 1}]}]})",
         "t.json: /children/0/components/0/sped: unknown field \"sped\" of Mover"},
        {R"({"components": [{"type": "Mover", "lane": 1.5}]})",
         "t.json: /components/0/lane: expected a whole number"},
        {R"({"components": [{"type": "Mover", "beats": [1, "x"]}]})",
         "t.json: /components/0/beats/1: expected a number"},
        {R"({"components": [{"type": "Mover", "model": "nowhere"}]})",
         "t.json: /components/0/model: no object at path \"nowhere\""},
        {R"({"children": [{"template": "Game/Missing"}]})",
         "t.json: /children/0/template: template \"Game/Missing\" not found"},
        {R"({"children": [{"template": "Game/Broken"}]})",
         "t.json: /children/0/template: template \"Game/Broken\" not found"},
        {R"({"position": [1, 2]})", "t.json: /position: expected an array of 3 numbers"},
        {R"({"colour": "red"})", "t.json: /colour: unknown key \"colour\""},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        std::string error;
        // Counted before each attempt, so that a root object left behind by a failed build is
        // noticed.
        const std::size_t roots = engine_->world().activeScene().rootCount();
        EXPECT_EQ(Templates::Instantiate(nlohmann::json::parse(c.doc), "t.json", nullptr, &error),
                  nullptr);
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // Compares after a frame has run, so whatever outlives that frame counts as left over.
        engine_.Frames(1);
        EXPECT_EQ(engine_->world().activeScene().rootCount(), roots) << "left a partial tree";
    }
}

TEST_F(TemplateTest, AMissingOrInvalidTemplateFileIsReported) {
    test::LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Game/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("resource not found: Game/Nope"));
    // Loaded directly, the cut-off file is logged as invalid JSON. As a nested template the same
    // file is reported as not found, at the path of the child that asked for it.
    EXPECT_EQ(Templates::Instantiate("Game/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Game/Broken.json: invalid JSON"));
}

}  // namespace
}  // namespace cadence
