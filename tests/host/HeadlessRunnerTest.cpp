// When the headless runner delivers input and takes states: frame F's input lines, then step F,
// then frame F's states.
#include <gtest/gtest.h>
#include <json/json.h>

#include "HostTestSupport.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "host/HeadlessRunner.h"
#include "host/StateProviders.h"
#include "keynav/BKeyControlBase.h"
#include "keynav/BKeyManage.h"

namespace {

// Counts the frames it was stepped and remembers the touches it saw, with the step count.
class ProbeLayer : public eng::Layer {
public:
    // The layer comes back autoreleased, so a caller must add it to a scene to keep it. Touches
    // and the per-frame update are both switched on here; without them neither touches nor steps
    // would ever be recorded.
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer();
        layer->autorelease();
        layer->setTouchEnabled(true);
        layer->scheduleUpdate();
        return layer;
    }
    void update(float) override { ++steps; }
    void onTouchesBegan(const std::vector<eng::Touch*>& t) override { note("began", t); }
    void onTouchesEnded(const std::vector<eng::Touch*>& t) override { note("ended", t); }
    int steps = 0;
    Json::Value touches{Json::arrayValue};

private:
    // Stores the step count at the moment of delivery, which is how the tests tell input that came
    // before a step from input that came after it. Only the first touch is kept, so the list must
    // not be empty.
    void note(const char* phase, const std::vector<eng::Touch*>& t) {
        Json::Value touch;
        touch["phase"] = phase;
        touch["step"] = steps;
        touch["x"] = t[0]->getLocation().x;
        touch["y"] = t[0]->getLocation().y;
        touches.append(touch);
    }
};

// Records key events beside the step count of the layer. Both pointers are borrowed: the log
// belongs to the fixture, and the layer must still exist whenever a key arrives.
class KeyProbe : public BKeyControlBase {
public:
    explicit KeyProbe(Json::Value* keys, ProbeLayer* layer) : m_keys(keys), m_layer(layer) {}
    void dispatchKey(BkeyCode code, bool pressed) override {
        Json::Value key;
        key["code"] = int(code);
        key["pressed"] = pressed;
        key["step"] = m_layer->steps;
        m_keys->append(key);
    }

private:
    Json::Value* m_keys;
    ProbeLayer* m_layer;
};

// A missing file reads as empty text, which is not valid JSON, so it fails here with its path in
// the message. The test then carries on with whatever value was left.
Json::Value readJson(const std::string& path) {
    Json::Value value;
    std::string errors;
    std::istringstream in(hosttest::readFile(path));
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << path;
    return value;
}

// Hears the engine's back-key notification and notes how many keys the key stack had seen then.
class BackListener : public eng::Layer {
public:
    static BackListener* create(const Json::Value* keys) {
        auto* layer = new BackListener(keys);
        layer->autorelease();
        layer->setKeypadEnabled(true);
        return layer;
    }
    void keyBackClicked() override { heard.push_back(m_keys->size()); }
    std::vector<Json::ArrayIndex> heard;

private:
    explicit BackListener(const Json::Value* keys) : m_keys(keys) {}
    const Json::Value* m_keys;
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    // The probe layer is made before the key probe, which stores its pointer and reads its step
    // count on each key.
    void SetUp() override {
        keys.init(nullptr);
        probe = ProbeLayer::create();
        keys.setKeyControl(new KeyProbe(&keyLog, probe));
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(probe);
        eng::Director::instance().runWithScene(scene);
        // The lambda reads the fixture's members each time a state is built, so every state file
        // shows the values of its own moment. It captures this, which ties it to the fixture's
        // lifetime.
        host::StateProviders::instance().add("probe", [this](Json::Value& v) {
            v["steps"] = probe->steps;
            v["touches"] = probe->touches;
            v["keys"] = keyLog;
        });
    }
    // The providers, director and dispatcher are singletons that outlive the test. The provider
    // has to go because its lambda points into this fixture, and the resets keep scenes and touch
    // handlers from leaking into the next test.
    void TearDown() override {
        host::StateProviders::instance().remove("probe");
        eng::Director::instance().reset();
        eng::TouchDispatcher::instance().reset();
    }
    void run(const std::string& text, int frames, int* lastFrame) {
        std::string error;
        std::optional<host::Script> script = host::Script::parse(text, "t", error);
        EXPECT_TRUE(script) << error;
        host::HeadlessRunner runner(*script, frames, out.path());
        EXPECT_TRUE(runner.run());
        *lastFrame = runner.lastFrameRun();
    }

    BKeyManage keys;
    ProbeLayer* probe = nullptr;
    Json::Value keyLog{Json::arrayValue};
    hosttest::TempFolder out;
};

TEST_F(HeadlessRunnerTest, BackIsNotifiedRightAfterItsPressWentThroughTheKeyEntryPoints) {
    BackListener* listener = BackListener::create(&keyLog);
    eng::Director::instance().getRunningScene()->addChild(listener);
    int lastFrame = 0;
    run("at 2 press BACK\n"
        "at 3 release BACK\n"
        "at 4 press OK\n"
        "at 5 release OK\n"
        "at 6 press 111\n"  // Escape, which the game also reads as Back
        "at 7 release 111\n",
        8, &lastFrame);
    ASSERT_EQ(keyLog.size(), 6u);
    EXPECT_EQ(listener->heard, (std::vector<Json::ArrayIndex>{1, 5}));
}

// With one step per frame, input of frame F is noted with step count F - 1, while a state of frame
// F shows F steps. The tap, the states and the key events below each check one side of that rule.
TEST_F(HeadlessRunnerTest, InputOfAFrameIsSteppedByThatFrameAndStatesComeAfterTheStep) {
    int lastFrame = 0;
    run("at 0 state f0\n"
        "at 3 tap 100 200\n"
        "at 3 state f3\n"
        "at 4 state f4\n"
        "at 6 press OK\n"
        "at 7 release OK\n",
        10, &lastFrame);
    EXPECT_EQ(lastFrame, 10);

    // Frame 0 comes before the first step, so its state shows a layer that has not been updated
    // yet.
    Json::Value f0 = readJson(out / "f0.json");
    EXPECT_EQ(f0["frame"].asInt(), 0);
    EXPECT_EQ(f0["probe"]["steps"].asInt(), 0);

    Json::Value f3 = readJson(out / "f3.json");
    EXPECT_EQ(f3["frame"].asInt(), 3);
    EXPECT_EQ(f3["probe"]["steps"].asInt(), 3);
    // Only the start of the tap is here, because a tap lifts one frame after it begins.
    ASSERT_EQ(f3["probe"]["touches"].size(), 1u);
    EXPECT_EQ(f3["probe"]["touches"][0]["phase"].asString(), "began");
    EXPECT_EQ(f3["probe"]["touches"][0]["step"].asInt(), 2);  // delivered before step 3
    EXPECT_EQ(f3["probe"]["touches"][0]["x"].asFloat(), 100.f);
    EXPECT_EQ(f3["probe"]["touches"][0]["y"].asFloat(), 200.f);

    // The lift belongs to frame 4 and is delivered ahead of that frame's step, when the count is
    // still 3.
    Json::Value f4 = readJson(out / "f4.json");
    ASSERT_EQ(f4["probe"]["touches"].size(), 2u);
    EXPECT_EQ(f4["probe"]["touches"][1]["phase"].asString(), "ended");
    EXPECT_EQ(f4["probe"]["touches"][1]["step"].asInt(), 3);

    // The script is finished at frame 7, so here the frame argument of 10 decides the length of
    // the run.
    EXPECT_EQ(probe->steps, 10);
    ASSERT_EQ(keyLog.size(), 2u);
    EXPECT_EQ(keyLog[0]["code"].asInt(), BKEY_OK);
    EXPECT_TRUE(keyLog[0]["pressed"].asBool());
    EXPECT_EQ(keyLog[0]["step"].asInt(), 5);
    EXPECT_FALSE(keyLog[1]["pressed"].asBool());
    EXPECT_EQ(keyLog[1]["step"].asInt(), 6);
}

// The longer of the two limits wins: 5 frames were asked for, but the tap at frame 20 needs one
// more frame to lift, which gives 21.
TEST_F(HeadlessRunnerTest, RunLastsUntilTheScriptEndsWhenItIsLongerThanFrames) {
    int lastFrame = 0;
    run("at 20 tap 1 1\n", 5, &lastFrame);
    EXPECT_EQ(lastFrame, 21);  // the tap lifts at frame 21
    EXPECT_EQ(probe->steps, 21);
    EXPECT_EQ(probe->touches.size(), 2u);
}

TEST_F(HeadlessRunnerTest, EndsWhenTheGameEnds) {
    int lastFrame = 0;
    // With a delay of 0 the callback fires in the first step, so the director ends during frame 1,
    // although the script still has a line for frame 9.
    probe->scheduleOnce([](float) { eng::Director::instance().end(); }, 0.f, "end");
    run("at 0 state early\nat 9 state late\n", 0, &lastFrame);
    EXPECT_EQ(lastFrame, 1);
    // The state of frame 0 is written before that step and must exist; the one for frame 9 is
    // never reached, so its file must not.
    EXPECT_TRUE(std::ifstream(out / "early.json").good());
    EXPECT_FALSE(std::ifstream(out / "late.json").good());
}

}  // namespace
