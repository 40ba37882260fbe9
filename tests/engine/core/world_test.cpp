/*
 * A small world is run frame by frame to pin down the order and timing its components rely on:
 * creation, frames, destruction, routines, messages, scene loading and poses. Probe records every
 * call it gets, while Actor answers messages and runs routines. Errors are reported to a log
 * instead of being thrown, so the tests read the log to see what went wrong. Starting a routine
 * runs it at once up to its first wait, but destroying objects and loading scenes wait for the end
 * of the frame.
 */
#include "engine/core/world.hpp"
#include "engine/core/run_static.hpp"
#include "engine/core/target.hpp"
#include "support/log_capture.hpp"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Calls& record) : calls(record) {}

    // The setting is part of the record, which shows whether fields assigned while building are in
    // place before creation.
    void onCreate() override { note("create" + setting); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }
    void note(const std::string& what) { calls.push_back(object().name + " " + what); }

    Calls& calls;
    std::string setting;
};

struct Actor;

constexpr Message<std::string> Greet{"Greet"};
constexpr Message<Actor> Meet{"Meet"};
constexpr Message<int> Count{"Count"};
constexpr Message<> Unknown{"Unknown"};

struct Actor : Component {
    // One static table serves every actor. It pairs each message with the method that answers it,
    // and a routine such as count may be an answer too.
    const MessageTable& messages() const override {
        static const MessageTable table{
            {Greet, &Actor::greet}, {Meet, &Actor::meet}, {Count, &Actor::count}};
        return table;
    }
    void greet(const std::string& name) { heard = name; }
    void meet(Actor& other) { heard = other.object().name; }
    // The count goes up before each wait, so the first one is seen as soon as the routine starts.
    Routine count(int times) {
        for (int i = 0; i < times; ++i) {
            ++counted;
            co_await seconds(0.3F);
        }
    }
    Routine countTwice() {
        // A count of zero ends without ever waiting, and the outer routine must carry on from it
        // in the same call.
        co_await count(0);
        co_await count(2);
        heard = "done";
    }
    Routine touch(Ref<Object> target) {
        // The wait lets the reference be used in a later frame, outside the call that started the
        // routine.
        co_await nextFrame();
        heard = target->name;
    }
    void onStep() override { ++steps; }

    std::string heard;
    int counted = 0;
    int steps = 0;
};

class WorldTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) world.runFrame();
    }
    // Handing over the record also empties it, so each check sees only the calls made since the
    // last one.
    Calls takeCalls() { return std::exchange(calls, {}); }

    // The record is declared before the world and so outlives it, as probes may still write to it
    // while the world is taken down.
    Calls calls;
    LogCapture log;
    // The scene Empty also has the number 3, by which it can be loaded.
    World world{{{"Empty", [](Scene& s) { s.add("empty"); }, 3},
                 {"Overlay", [](Scene& s) { s.add("overlay"); }}}};
    Scene& scene = world.build("First", [](Scene& s) { s.add("first"); });
    Actor& actor = scene.add("actor").add<Actor>();
};

TEST_F(WorldTest, ComponentsLiveInTheOrderOfAddingAndWaitForTheirObject) {
    Object* popup = nullptr;
    world.build("Probes", [&](Scene& s) {
        popup = &s.add("popup");
        popup->addChild("b").add<Probe>(calls);
        // The popup is inactive by the time the scene is built, so the probe on its child gets no
        // calls until the popup is activated.
        popup->setActive(false);
        s.add("a").add<Probe>(calls).setting = " with its fields";
    });
    frames(1);
    EXPECT_THAT(takeCalls(), ElementsAre("a create with its fields", "a enable", "a start",
                                         "a frame", "a late"));
    EXPECT_EQ(findObject("b"), nullptr);

    popup->setActive(true);
    // Destruction waits for the end of the frame: the child can still be found and lives through
    // one whole frame. Its calls come before those of a because its probe was added first,
    // although it woke later.
    popup->destroy();
    const Ref<Object> child = findObject("b");
    EXPECT_TRUE(child);
    frames(1);
    EXPECT_THAT(takeCalls(), ElementsAre("b create", "b enable", "b start", "b frame", "a frame",
                                         "b late", "a late", "b disable", "b destroy"));
    EXPECT_FALSE(child);
}

TEST_F(WorldTest, TheLastCallsFollowTheOrderOfTheComponentsAndNotOfTheirObjects) {
    Object& older = scene.add("older");
    // The child's probe is added before its parent's, so the order of components and that of
    // objects differ.
    older.addChild("newer").add<Probe>(calls);
    older.add<Probe>(calls);
    takeCalls();
    world.tellQuit();
    EXPECT_THAT(takeCalls(), ElementsAre("newer quit", "older quit"));

    older.destroy();
    frames(1);
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with("destroy"); });
    EXPECT_THAT(calls, ElementsAre("newer destroy", "older destroy"));
}

TEST_F(WorldTest, TimeScaleGovernsStepsAndWaitsOfSeconds) {
    actor.startRoutine(actor.countTwice());
    // The empty first count has passed and the second has counted once before its wait of 0.3
    // seconds.
    EXPECT_EQ(actor.counted, 1);
    // Seventeen frames fall just short of the wait. The hundred frozen frames add nothing, so a
    // single further frame completes it.
    frames(17);
    setTimeScale(0);
    frames(100);
    EXPECT_EQ(actor.counted, 1);
    setTimeScale(1);
    frames(1);
    EXPECT_EQ(actor.counted, 2);
    // All 60 steps come from the 18 running frames; the frozen ones made none.
    EXPECT_EQ(actor.steps, 60);
    EXPECT_EQ(actor.heard, "");
    frames(18);
    EXPECT_EQ(actor.heard, "done");
}

TEST_F(WorldTest, RoutinesEndWithTheirObjectsActivityButNotWithTheComponentsSwitch) {
    actor.startRoutine(actor.count(9));
    // Switching off the component leaves its routine running, so the second count still arrives
    // after 18 frames.
    actor.setEnabled(false);
    frames(18);
    EXPECT_EQ(actor.counted, 2);
    // Deactivating the object ends the routine for good, and activating it again does not bring it
    // back; 60 more frames would otherwise have raised the count.
    actor.object().setActive(false);
    actor.object().setActive(true);
    frames(60);
    EXPECT_EQ(actor.counted, 2);
}

TEST_F(WorldTest, ADeadReferenceEndsOnlyItsCallback) {
    Object& doomed = scene.add("doomed");
    doomed.destroy();
    // The reference is taken while the object still exists and goes dead in the frame below.
    const Ref<Object> target = doomed;
    frames(1);
    actor.startRoutine(actor.touch(target));
    // This callback belongs to the same actor as the failing routine and must run all the same.
    actor.after(0, [this] { ++actor.counted; });
    frames(2);
    EXPECT_EQ(actor.counted, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Actor on \"actor\"")));
}

TEST_F(WorldTest, MessagesCarryArgumentsAndNeedAReceiver) {
    Object& object = actor.object();
    object.send(Greet, std::string("you"));
    EXPECT_EQ(actor.heard, "you");
    object.send(Meet, scene.add("friend").add<Actor>());
    EXPECT_EQ(actor.heard, "friend");
    object.send(Count, 1);
    EXPECT_EQ(actor.counted, 1);
    EXPECT_THAT(log.errors, IsEmpty());

    // Two different failures are logged: an active object that has no answer to the message, and
    // one that could answer but is inactive.
    object.send(Unknown);
    object.setActive(false);
    object.send(Count, 1);
    EXPECT_EQ(actor.counted, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"Unknown\" to \"actor\""),
                                        HasSubstr("\"Count\" to \"actor\"")));
}

/// Sends through each kind of target, to an actor, to an object without components and to none.
struct Sender : Component {
    Target<Object, Greet, Unknown> one{this};
    Target<Actor, Count> actor{this};
    Targets<Object, Unknown> many{this};
    Target<Object, Unknown> unset{this};
};

// Each of these must fail to compile; the test `message_misuses` tries them one by one.
[[maybe_unused]] void misuse(Object& object, const Sender& sender) {
#if defined(MISUSE_NAME_AT_THE_CALL)
    object.send("Greet", std::string("you"));
#elif defined(MISUSE_MISSPELT_NAME)
    object.send(Gret, std::string("you"));
#elif defined(MISUSE_WRONG_ARGUMENT)
    object.send(Count, 2.5);
#elif defined(MISUSE_MISSING_ARGUMENT)
    object.send(Count);
#elif defined(MISUSE_NOT_CARRIED)
    // The target one lists only Greet and Unknown, so Count cannot be sent through it.
    sender.one.send(Count, 1);
#elif defined(MISUSE_HANDLER_OF_ANOTHER_ARGUMENT)
    static const MessageTable table{{Count, &Actor::greet}};
#endif
    (void)object;
    (void)sender;
}

TEST_F(WorldTest, ABuiltSceneTellsEachMessageThatItsTargetDoesNotAnswer) {
    Sender* sender = nullptr;
    world.build("Senders", [&](Scene& s) {
        Actor& listener = s.add("listener").add<Actor>();
        sender = &s.add("sender").add<Sender>();
        sender->one = listener.object();
        sender->actor = listener;
        sender->many = {listener.object(), s.add("bare")};
    });
    // Only Unknown is reported: once through one and twice through many. Greet and Count have
    // their answers in Actor, and the target left unset is passed over.
    EXPECT_THAT(log.errors,
                ElementsAre("engine::test::(anonymous namespace)::Sender on \"sender\" sends "
                            "\"Unknown\" to \"listener\", where nothing answers it",
                            HasSubstr("\"Unknown\" to \"listener\""),
                            HasSubstr("\"Unknown\" to \"bare\"")));

    sender->one.send(Greet, std::string("you"));
    sender->actor.send(Count, 2);
    const Actor& listener = findObject("listener")->get<Actor>();
    EXPECT_EQ(listener.heard, "you");
    EXPECT_EQ(listener.counted, 1) << "the second count waits for its routine";
    EXPECT_EQ(log.errors.size(), 3);
}

TEST_F(WorldTest, ScenesLoadAtTheEndOfTheFrame) {
    // Loading in the background takes until the second frame, and the scene joins the one already
    // loaded.
    const auto load = loadSceneInBackground("Overlay");
    frames(1);
    EXPECT_FALSE(load->isDone);
    frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(world.loadedScenes(), ElementsAre("First", "Overlay"));

    // Loading Empty replaces First, but Overlay stays in the list for as long as its kept object
    // lives.
    findObject("overlay")->keepAcrossLoads();
    loadScene(3);
    frames(1);
    EXPECT_THAT(world.loadedScenes(), ElementsAre("Overlay", "Empty"));

    findObject("overlay")->destroy();
    // A scene that does not exist costs only an error, and Empty stays loaded.
    loadScene("Nowhere");
    frames(1);
    EXPECT_THAT(world.loadedScenes(), ElementsAre("Empty"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(WorldTest, AChildFollowsItsParentAndKeepsItsPlaceUnderANewOne) {
    Object& parent = scene.add("parent", {1, 0, 0});
    Object& child = parent.addChild("child", {0, 0, 1});
    EXPECT_EQ(child.position(), Vec3(1, 0, 1));
    // The turn takes the child's offset (0, 0, 1) to (1, 0, 0), the scale doubles it, and the
    // parent's own x of 1 makes (3, 0, 0).
    parent.setEuler({0, 90, 0});
    parent.setLocalScale(2);
    EXPECT_LT(distance(child.position(), {3, 0, 0}), 1e-5);
    // The new parent stands at the origin, unturned, so keeping the place in the world makes the
    // local position the same (3, 0, 0).
    child.setParent(&actor.object());
    EXPECT_LT(distance(child.localPosition(), {3, 0, 0}), 1e-5);
    EXPECT_LT(distance(child.forward(), kRight), 1e-5);
}

TEST_F(WorldTest, APoseChangesOnlyWhenItsValueDoes) {
    Object& parent = scene.add("parent", {1, 0, 0});
    parent.setEuler({0, 33, 0});
    Object& eye = parent.addChild("eye", {0, 5, 2});
    // The same turn, worked out again under a turned parent, leaves the pose as it was.
    for (float x = -4; x <= 4; x += 0.5F) {
        const Vec3 target{x, 0, -3};
        eye.lookAt(target);
        const std::uint32_t looked = eye.poseVersion();
        eye.lookAt(target);
        EXPECT_EQ(eye.poseVersion(), looked) << x;
    }
    const std::uint32_t looked = eye.poseVersion();
    // A truly different target must raise the version, or the check above would also pass for a
    // version that never changes.
    eye.lookAt({4, 0, -2});
    EXPECT_NE(eye.poseVersion(), looked);
}

RunStatic<int> launches{1};

TEST(RunStatic, StartsAfreshWithEachWorld) {
    launches = 5;
    // Making a world puts the value back to its initial 1, so nothing leaks from one run into the
    // next.
    const World world;
    EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace engine::test
