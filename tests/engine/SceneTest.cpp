/*
 * Runs an app with objects built from JSON templates and checks what they go through: the order of
 * their steps, pausing, errors, destruction in the middle of work, copying, scene loads, changes
 * of parent and areas. Two components, Probe and Doomed, write what happens to them into one
 * global list. The tests compare that list with the exact sequence they expect, so a step too many
 * fails just as a missing one does.
 */
#include "engine/assets/Template.h"
#include "engine/physics/Area.h"
#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all tests in the process, so the fixture empties it once the app is launched.
std::vector<std::string> steps;

// Hands over the record and leaves it empty, so each expectation sees just what came since the
// last one.
std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

/// Notes every step it is given.
class Probe : public Component, public TriggerHandler {
public:
    // These are the names that templates and error messages use. The action lets a button's
    // onClick call Note by name.
    void Describe(Fields& fields) override {
        fields("other", other);
        fields("count", count);
        fields.Action("Note", [this](const std::string& what) { Note(what); });
    }

    void OnTriggerEnter(Area& area) override { Note("enter " + area.Object().name); }
    void OnTriggerExit(Area& area) override { Note("exit " + area.Object().name); }

    Handle<SceneObject> other;
    int count = 0;
    // Frame steps are noted only where a test asks for them, or they would swamp the record;
    // creating, enabling, pausing and the like are noted regardless.
    bool everyFrame = false, failing = false;

protected:
    void Note(const std::string& step) const { steps.push_back(Object().name + " " + step); }
    void Tick(const std::string& step) const {
        if (failing) throw std::runtime_error(step + " failed");
        if (everyFrame) Note(step);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Tick("first"); }
    void OnFixedStep() override { Tick("fixed"); }
    void OnFrame() override { Tick("frame"); }
    void OnLateFrame() override { Tick("late"); }
    void OnLayout() override { Tick("layout"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "go on"); }
};

/// Destroys its own object in the middle of whatever it is asked to do.
class Doomed : public Component, public DragHandler {
public:
    // The object dies 0.1 seconds in. "went on" in the record would mean that the routine was
    // resumed after its owner was gone.
    Routine AsRoutine() {
        co_await Seconds(0.1);
        Die();
        co_await NextFrame();
        steps.emplace_back("went on");
    }
    Task AsTask() { co_await AsRoutine(); }
    void OnDrag(const PointerEvent&) override { Die(); }
    // The end of a drag must not reach an object that died during the drag.
    void OnEndDrag(const PointerEvent&) override { steps.emplace_back("went on"); }

    void Die() {
        Object().Destroy();
        steps.push_back("died " + Object().name);  // Its memory is still good.
    }
};

class SceneTest : public AppTest {
protected:
    SceneTest() {
        Prepare();
        driver->app.engine.componentTypes.Add<Probe>("Probe");
        driver->app.engine.componentTypes.Add<Doomed>("Doomed");
        Launch("Blank");
        steps.clear();
    }
};

TEST_F(SceneTest, StepsComeInOneOrder) {
    SceneObject& a = Spawn(R"({"name": "a", "components": {"Probe": {}},
                               "children": [{"name": "b", "active": false, "components": {"Probe": {}}}]})");
    // b is inactive from the start, so it is not even created yet.
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable"));

    Probe& probe = *a.GetComponent<Probe>();
    probe.everyFrame = true;
    probe.CallLater(0, [] { steps.emplace_back("timed call"); });
    Scale(a, 2, 0).OnComplete([] { steps.emplace_back("tween"); });
    // The call and the tween have no delay, so both finish in this first frame, between the frame
    // step and the late step. The frame is as long as a fixed step, yet the first fixed step comes
    // in the next one.
    driver->app.engine.RunFrame(Time::kFixedStep);
    EXPECT_THAT(TakeSteps(), ElementsAre("a first", "a frame", "timed call", "tween", "a late", "a layout"));
    driver->app.engine.RunFrame(Time::kFixedStep);
    EXPECT_THAT(TakeSteps(), ElementsAre("a fixed", "a frame", "a late", "a layout"));

    a.At("b").SetActive(true);
    a.SetActive(false);
    Frames(3);
    a.SetActive(true);
    a.Destroy();
    // b is created when it is first activated, and the three frames with a inactive add nothing.
    // Parents come before children, and Destroy disables the whole tree before it destroys any of
    // it, without waiting for a frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("b create", "b enable", "a disable", "b disable", "a enable", "b enable",
                                         "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, MinimisedOrCoveredTheApplicationIsPausedAndHearsOnlyTheChanges) {
    Spawn(R"({"name": "a", "components": {"Probe": {}}})");
    TakeSteps();
    Engine& engine = driver->app.engine;
    Scene& scene = engine.scene;
    engine.SetPaused(false);  // A window restored from maximised: it was never minimised.
    // Minimised and covered are two reasons for one pause. This call starts it; the cover adds
    // nothing, and restoring the window does not end it while the cover remains.
    engine.SetPaused(true);
    scene.SetCovered(true);
    engine.SetPaused(false);
    EXPECT_THAT(TakeSteps(), ElementsAre("a pause"));
    // With the last reason gone the app goes on, and the new cover pauses it again. The window is
    // minimised before that cover lifts, so the pause holds without another note.
    scene.SetCovered(false);
    scene.SetCovered(true);
    engine.SetPaused(true);
    scene.SetCovered(false);
    engine.SetPaused(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a go on", "a pause"));
    engine.SetPaused(false);
    EXPECT_THAT(TakeSteps(), ElementsAre("a go on"));
}

TEST_F(SceneTest, AnErrorInOneStepIsLoggedAndTheFrameGoesOn) {
    Spawn(R"({"components": {"Probe": {}}})").GetComponent<Probe>()->failing = true;
    Spawn(R"({"name": "b", "components": {"Probe": {}}})").GetComponent<Probe>()->everyFrame = true;
    Frames();
    // Names the steps that matter instead of the whole record, so a fixed step or a layout in the
    // same frame does no harm.
    EXPECT_THAT(steps, testing::IsSupersetOf({"b first", "b frame", "b late"}));
    EXPECT_THAT(TakeErrors(), testing::Contains("frame failed"));
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInTheMiddleOfItsOwnWork) {
    const std::pair<const char*, std::function<void(Doomed&)>> ways[] = {
        {"tween",
         [](Doomed& it) {
             // The setter kills the object on its first call, so the completion must not come and
             // note a second death.
             Tween(it, 1, [&it] { return [&it](float) { it.Die(); }; }).OnComplete([&it] { it.Die(); });
         }},
        {"sequence",
         [](Doomed& it) {
             // The death comes between two parts, so neither the second part nor the endless loop
             // may carry on.
             Sequence(it)
                 .Append(Scale(it.Object(), 2, 0.1f).OnComplete([&it] { it.Die(); }))
                 .Append(Scale(it.Object(), 1, 0.1f))
                 .SetLoops(kForever);
         }},
        {"routine", [](Doomed& it) { it.StartRoutine(it.AsRoutine()); }},
        {"task", [](Doomed& it) { it.AsTask(); }},
        {"timed call",
         [](Doomed& it) {
             // Two calls fall due at the same moment: the first kills the object, and the second
             // must be dropped although its time has come.
             for (double delay : {0.1, 0.1, 0.2}) it.CallLater(delay, [&it] { it.Die(); });
         }},
        {"drag",
         [this](Doomed& it) {
             Drag(PixelOf(it.Object()), {0, 0});
         }},
    };
    for (const auto& [way, start] : ways) {
        // Held by handle, since the object is gone by the time it is asked again; a dead handle
        // throws where a plain reference would reach into freed memory.
        const Handle<SceneObject> object =
            Spawn(R"({"name": "it", "size": 200, "components": {"Image": {}, "Doomed": {}}})");
        start(*object->GetComponent<Doomed>());
        Wait(2);
        EXPECT_THAT(TakeSteps(), ElementsAre("died it")) << way;
        EXPECT_THROW(object->SetActive(true), DeadHandleError) << way;
    }
    // Work that was cut short must leave nothing behind on the timeline.
    EXPECT_EQ(driver->app.engine.timeline.Size(), 0U);
}

// The handle is taken by value, so the coroutine keeps its own copy and can ask after the wait
// whether the component still lives.
Task Outlive(Handle<Doomed> doomed) {
    co_await doomed->AsTask();
    steps.emplace_back(doomed ? "still there" : "found it gone");
    co_await Seconds(1);
    throw std::runtime_error("inner failure");
}

// The inner error comes out of the co_await and can be caught there. The last one has nobody
// waiting for it, so it ends among the logged errors.
Task Catch(Handle<Doomed> doomed) {
    try {
        co_await Outlive(doomed);
    } catch (const std::runtime_error& error) {
        steps.emplace_back(error.what());
    }
    throw std::runtime_error("nobody waits");
}

TEST_F(SceneTest, AWaitingTaskGoesOnWhenTheOtherIsCutShortAndGetsItsErrors) {
    Catch(Spawn(R"({"name": "it", "components": {"Doomed": {}}})").GetComponent<Doomed>());
    // Long enough for the death after 0.1 seconds and the inner failure one second later.
    Wait(2);
    EXPECT_THAT(steps, ElementsAre("died it", "found it gone", "inner failure"));
    EXPECT_THAT(TakeErrors(), ElementsAre("nobody waits"));
}

TEST_F(SceneTest, DeactivatingEndsARoutineForGood) {
    Doomed& it = *Spawn(R"({"components": {"Doomed": {}}})").GetComponent<Doomed>();
    it.StartRoutine(it.AsRoutine());
    // Switched off and on within the routine's first wait. Had the routine survived, the object's
    // death would be in the record.
    it.Object().SetActive(false);
    it.Object().SetActive(true);
    Wait(1);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(SceneTest, ReferencesInsideACopyPointIntoTheCopy) {
    SceneObject& original = Spawn(R"({"name": "a", "components": {
        "Probe": {"other": "b", "count": 3}, "Button": {"onClick": [{"target": "b", "call": "Note", "argument": "clicked"}]}},
        "children": [{"name": "b", "components": {"Probe": {}}}]})");
    // This reference leads out of the copied tree, so the copy must keep pointing at the same
    // Canvas, while a's reference to b moves to the copy's own b.
    original.At("b").GetComponent<Probe>()->other = Get("Canvas");

    SceneObject& copy = original.Instantiate();
    EXPECT_EQ(copy.GetComponent<Probe>()->other, copy.Find("b"));
    EXPECT_EQ(copy.GetComponent<Probe>()->count, 3);
    EXPECT_EQ(copy.At("b").GetComponent<Probe>()->other, Shown("Canvas"));
    // The new name tells the two apart: a click that still reached the original would note "b
    // clicked".
    copy.At("b").name = "copied b";
    copy.GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(steps.back(), "copied b clicked");
}

TEST_F(SceneTest, AFaultyTemplateNamesFileObjectAndField) {
    const std::pair<const char*, const char*> faults[] = {
        {R"("components": {"Probe": {"count": "three"}})", "\"Probe.count\" must be a whole number"},
        {R"("components": {"Probe": {"cuont": 3}})", "\"Probe.cuont\" is unknown"},
        {R"("components": {"Probe": {"other": "nobody"}})", "\"Probe.other\" refers to \"nobody\""},
        {R"("components": {"Image": {"sprite": "Images/None"}})", "\"Image.sprite\" names \"Images/None\""},
        {R"("components": {"Button": {"onClick": [{"target": ".", "call": "Fly"}]}})",
         "\"Button.onClick\" calls \"Fly\""},
        {R"("components": {"Probe": {"other": "Prefabs/Bad"}})", "refers back to itself"},
        {R"("components": {"Teapot": {}})", "\"Teapot\" is unknown"},
        {R"("size": [1, 2, 3])", "\"size\" must hold 2 numbers"},
        {R"("use": "Prefabs/Bad")", "\"use\" leads round in a circle"},
    };
    for (const auto& [member, complaint] : faults) {
        // The fault sits in a child, so the message has to give the path Bad/Inner and not just
        // the file. Two of the faults name Prefabs/Bad, the very file they stand in, which closes
        // the circle.
        AddAsset("Prefabs/Bad.json", std::string(R"({"children": [{"name": "Inner", )") + member + "}]}");
        EXPECT_THAT([] { Instantiate("Prefabs/Bad"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("Prefabs/Bad.json"), HasSubstr("Bad/Inner"), HasSubstr(complaint))));
    }
    // Text that breaks off has no object or field to name, so the file is all that is asked for.
    AddAsset("Prefabs/Bad.json", "{\"children\": [");
    EXPECT_THAT([] { Instantiate("Prefabs/Bad"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Prefabs/Bad.json")));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyTheSurvivorsAndAMissingOneChangesNothing) {
    // The handle tells the old Canvas from the one that Sampler brings under the same name.
    const Handle<SceneObject> host = SceneObject::Create("Host"), canvas = Shown("Canvas");
    host->survivesSceneLoads = true;
    Scene::Current().Load("Nowhere");
    Frames();
    EXPECT_TRUE(canvas);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));

    Scene::Current().Load("Sampler");
    Frames();
    EXPECT_TRUE(host && !canvas && Shown("Canvas/Go"));
}

TEST_F(SceneTest, AChangeOfParentKeepsThePlaceInTheWorld) {
    SceneObject& frame = Spawn(R"({"position": [100, 50], "rotation": 90, "scale": 2, "size": [400, 200]})");
    SceneObject& mover = Spawn(R"({"anchor": [0, 1], "position": [640, -810]})");
    mover.SetParent(frame);
    EXPECT_NEAR(glm::distance(mover.Position(), Vec3{100, 150, 0}), 0, 1e-3);
    // From the frame's centre the mover is (0, 100) away. Turned back by 90 degrees that is (100,
    // 0), and halved for the scale of 2 it is (50, 0).
    EXPECT_NEAR(glm::distance(mover.LocalPosition(), Vec3{50, 0, 0}), 0, 1e-3);
    EXPECT_EQ(mover.LocalScale(), Vec3{0.5f});
    EXPECT_EQ(mover.Rotation(), 0);
    // The mover is already a child of the frame, so this would make a loop of parents.
    EXPECT_THROW(frame.SetParent(mover), std::logic_error);
}

TEST_F(SceneTest, APointOnAnEdgeIsInOneAreaAndExitsComeBeforeEntries) {
    Spawn(R"({"name": "left", "position": [-50, 0], "components": {"Area": {"size": 100}}})");
    Spawn(R"({"name": "right", "position": [50, 0], "components": {"Area": {"size": 100}}})");
    // The areas span -100 to 0 and 0 to 100, and the dot starts at 0, on the edge they share. It
    // counts as inside right alone: an area includes its lower edge and not its upper one.
    SceneObject& dot = Spawn(R"({"name": "dot", "components": {"Area": {}, "Probe": {}}})");
    steps.clear();
    Frames();
    dot.SetLocalPosition({-1, 0, 0});
    Frames();
    EXPECT_THAT(steps, ElementsAre("dot enter right", "dot exit right", "dot enter left"));
}

}  // namespace
}  // namespace tessaline
