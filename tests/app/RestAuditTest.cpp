#include <cxxabi.h>
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/Graphic.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

/// Counts the fixed steps, and asks for no frame of its own.
class FixedSteps : public Component {
public:
    int Take() { return std::exchange(count_, 0); }

protected:
    void OnFixedStep() override { ++count_; }
    double NextFrameIn() const override { return kNeverDue; }

private:
    int count_ = 0;
};

/// Reaches what only the engine calls: a component's due time and its steps.
struct Reach : Component {
    using Component::NextFrameIn;
    using Component::OnFrame;
    using Component::OnLateFrame;
};

std::string NameOf(const Component& component) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
    return fmt::format("{} on {}", name ? name.get() : typeid(component).name(), component.Object().Path());
}

/// Plays the same flows three times on virtual time.
///
/// Once resting as the window does, and once in a loop that never sleeps: a frame that the resting loop sleeps through
/// must change nothing seen, heard or saved, and wherever the resting loop runs a frame, it must show what the loop
/// that never sleeps shows at that moment, after as many fixed steps.
///
/// That alone would not see a component that says it is due later than it is, wherever a neighbour keeps the loop
/// awake. So the third time, after every frame, a while passes without one, and then each component that said it would
/// have no work in that while runs its frame and late steps: they must change nothing.
class RestAudit : public BoardTest {
protected:
    using Picture = std::vector<std::string>;
    using Flow = std::function<void()>;

    RestAudit() { device.virtualClock = std::chrono::system_clock::time_point(std::chrono::hours(500'000)); }

    void Audit(const std::string& name, const Flow& flow) {
        SCOPED_TRACE(name);
        CompareWithALoopThatNeverSleeps(flow);
        RunTheIdleSteps(flow);
    }

    /// In all the flows so far, what the audit looked at: without them it sees nothing.
    int sleptThrough_ = 0, fixedSteps_ = 0, idleSteps_ = 0;

private:
    struct Frame {
        Picture picture;
        int fixedSteps = 0;
    };

    void CompareWithALoopThatNeverSleeps(const Flow& flow) {
        std::map<long, Frame> resting;
        Play(flow, false, [&](bool) { resting[Number()] = See(); });

        Frame last;
        int compared = 0;
        Play(flow, true, [&](bool sleptThrough) {
            const long number = Number();
            const Frame frame = See();
            fixedSteps_ += frame.fixedSteps;
            if (sleptThrough && ++sleptThrough_) {
                if (frame.picture != last.picture)
                    ADD_FAILURE() << "frame " << number << ", slept through at rest, changes "
                                  << Difference(last.picture, frame.picture);
                if (Screen::TakeInvalidation())
                    ADD_FAILURE() << "frame " << number << ", slept through at rest, changes the screen";
            }
            if (const auto found = resting.find(number); found != resting.end() && ++compared) {
                EXPECT_EQ(Difference(found->second.picture, frame.picture), "nothing") << "frame " << number;
                if (found->second.fixedSteps != frame.fixedSteps)
                    ADD_FAILURE() << "frame " << number << " runs " << found->second.fixedSteps
                                  << " fixed steps at rest, and " << frame.fixedSteps << " in a loop that never sleeps";
            }
            last = frame;
            Screen::TakeInvalidation();
        });
        EXPECT_GT(compared, 0);
    }

    void RunTheIdleSteps(const Flow& flow) {
        // So long, in turn, that no period of a component's falls into step with the frames.
        static constexpr int kIdleFrames[] = {1, 2, 3, 5, 8, 13, 21, 30};
        std::size_t turn = 0;
        std::vector<Handle<Component>> settled;
        Play(flow, true, [&](bool) {
            driver->app.engine.AwaitWorkUnderWay();
            const double idleFor = kIdleFrames[turn++ % std::size(kIdleFrames)] * Driver::kFrameSeconds;
            // Only those that have been through a frame have started, and only those not due by the end of the wait
            // are idle through it.
            std::set<const Component*> started;
            for (const auto& component : settled)
                if (component) started.insert(component.Get());
            settled = Scene::Current().FindAll<Component>();
            std::vector<Handle<Component>> idle;
            for (const auto& component : settled) {
                if (!component->IsRunning() || !started.contains(component.Get())) continue;
                if (((*component).*&Reach::NextFrameIn)() > idleFor + kTimeTolerance) idle.push_back(component);
            }
            driver->app.engine.Sleep(idleFor);

            const Picture before = Take();
            std::string firstSeen;
            Screen::TakeInvalidation();
            for (const auto& component : idle) {
                if (!component || !component->IsRunning()) continue;
                const std::string name = NameOf(*component);
                ++idleSteps_;
                ((*component).*&Reach::OnFrame)();
                if (component) ((*component).*&Reach::OnLateFrame)();  // Unless its frame step destroyed it.
                if (Screen::TakeInvalidation() && firstSeen.empty()) firstSeen = name;
            }
            if (const Picture after = Take(); WithoutRepeats(after) != WithoutRepeats(before)) {
                ADD_FAILURE() << fmt::format("{:.3f} s after frame {}", idleFor, Time::Frame())
                              << ", the steps of components that say they have no work yet change "
                              << Difference(WithoutRepeats(before), WithoutRepeats(after))
                              << (firstSeen.empty() ? "" : ", first on the screen those of " + firstSeen);
            }
        });
    }

    /// Each launch gets a fresh data folder, and `afterFrame` after each frame.
    void Play(const Flow& flow, bool neverSleeps, const std::function<void(bool sleptThrough)>& afterFrame) {
        Quit();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories(dataFolder.Path());
        onPrepare = [&](Driver& made) {
            steps_ = nullptr;
            made.Probe({neverSleeps, afterFrame});
        };
        flow();
        Quit();
        onPrepare = nullptr;
    }

    static long Number() { return std::lround(Time::Real() / Driver::kFrameSeconds); }

    Frame See() {
        Frame frame{Take(), steps_ ? steps_->Take() : 0};
        if (!steps_) steps_ = Scene::Current().Root().AddComponent<FixedSteps>();
        return frame;
    }

    /// What the player sees and hears, what is saved, and the game state, which decides what the board does next.
    Picture Take() const {
        Picture picture;
        for (const Driver::Entry& entry : driver->Tree()) {
            picture.push_back(fmt::format("{} [{:.1f} {:.1f} {:.1f} {:.1f}] {} {}", entry.path, entry.rect.min.x,
                                          entry.rect.min.y, entry.rect.max.x, entry.rect.max.y, entry.text.value_or(""),
                                          entry.sprite.value_or("")));
        }
        for (const auto& graphic : Scene::Current().FindAll<Graphic>()) {
            const Color color = graphic->GetColor(), tint = graphic->Tint();
            picture.push_back(fmt::format("{} colour {:.3f} {:.3f} {:.3f} {:.3f} tint {:.3f}{}",
                                          graphic->Object().Path(), color.r, color.g, color.b, color.a, tint.a,
                                          graphic->IsEnabled() ? "" : " disabled"));
        }
        for (const auto& source : Scene::Current().FindAll<AudioSource>()) {
            picture.push_back(fmt::format("{} sound {} {} {}", source->Object().Path(),
                                          source->clip ? source->clip->Path() : "", source->IsPlaying(),
                                          source->Plays()));
        }
        for (const auto& manager : Scene::Current().FindAll<ItemManager>())
            picture.push_back(fmt::format("game state {}", static_cast<int>(manager->state)));
        picture.push_back("saved " + ReadFile(dataFolder / "PlayerData.txt").value_or("nothing"));
        return picture;
    }

    /// The overlay is drawn afresh in every late step, so a second one within a frame adds copies of the same items.
    static Picture WithoutRepeats(Picture picture) {
        const auto isOverlay = [](const std::string& line) { return line.starts_with("Overlay/"); };
        std::set<std::string> overlay;
        for (const std::string& line : picture)
            if (isOverlay(line)) overlay.insert(line.substr(line.find(' ')));
        std::erase_if(picture, isOverlay);
        picture.insert(picture.end(), overlay.begin(), overlay.end());
        return picture;
    }

    static std::string Difference(const Picture& before, const Picture& after) {
        for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
            const std::string was = i < before.size() ? before[i] : "(none)";
            const std::string is = i < after.size() ? after[i] : "(none)";
            if (was != is) return fmt::format("\"{}\" to \"{}\"", was.substr(0, 300), is.substr(0, 300));
        }
        return "nothing";
    }

    Handle<FixedSteps> steps_;
};

TEST_F(RestAudit, TheGamesFlows) {
    Audit("the tutorial", [&] {
        Launch();
        Wait(3);
        Tap("StartBtn");
        Wait(4);
        Drop({2, 2});
        Wait(2);
    });
    Audit("the tutorial's hand out of sight, and back", [&] {
        Launch();
        Wait(3);
        Tap("StartBtn");
        Wait(1);
        driver->SetMinimised(true);
        Wait(3.3);
        driver->SetMinimised(false);
        Wait(2);
    });
    Audit("a held press, a pop-up, a menu and the ad tip", [&] {
        ReplaceFile(dataFolder / "PlayerData.txt", ToJson(player));
        Launch();
        Wait(3);
        driver->Down(PixelOf(Get("BG/SettingBtn")));
        Wait(0.5);
        driver->Up();
        Wait(2);
        Tap("btnClose");
        Wait(2);
        UIManager::Instance()->OpenUI(UIName::UIInterstitialAdsTip, true);  // Which counts its two seconds.
        Wait(3);
    });
    Audit("a tap that turns the pair after a rest", [&] {
        Begin("..... ..... ..... ..... .....", {1, 2});
        Wait(5);
        TapReadyArea();
        Wait(1);
    });
    Audit("drops, a cascade and the props", [&] {
        Begin("..2.. ..2.. 11.33 ..... .....", {1, 0});
        Drop({2, 2});
        Wait(3);
        Drop({0, 0});
        Wait(2);
        Tap("BombBtn");  // None left: its offer.
        Wait(2);
    });
    // In silence, where no sound that is yet to end keeps the loop awake for the board.
    player.musicVolum = player.soundVolum = 0;
    Audit("a drop that fills the board and merges, after which the board deals", [&] {
        Begin("45454 54545 11.54 54545 45454", {1, 0});
        Drop({2, 2});
        Wait(3);
    });
    Audit("a piece held still over a cell that a cascade frees, and then over the board at rest", [&] {
        Begin("..2.. ..2.. 11.33 ..... .....", {1, 0});
        Drop({2, 2});
        Wait(0.6);
        HoldOver({4, 2});  // Lit once the last merge of the cascade takes its 3 away.
        Wait(3);
        HoldOver({4, 4});
        Wait(3);
        LetGo();
        Wait(2);
    });
    Audit("game over", [&] {
        Begin("45454 54545 45.54 54545 45454", {1, 0});
        Drop({2, 2});
        Wait(4);
        Tap("retryBtn");
        Wait(3);
    });
    Audit("a piece held still as a pop-up opens over it, which sends it home", [&] {
        Begin("..... ..... ..... ..... .....", {1, 0});
        HoldOver({2, 2});
        UIManager::Instance()->OpenUI(UIName::UIItem, true);  // As a merge's points do.
        Wait(2);
        LetGo();
        Wait(2);
    });
    EXPECT_GT(sleptThrough_, 1000);
    EXPECT_GT(fixedSteps_, 1000);
    EXPECT_GT(idleSteps_, 100'000);
}

TEST_F(RestAudit, TheDeveloperScenes) {
    const auto hold = [&](std::string_view path, Vec2 by) {
        const Vec2 from = PixelOf(Get(path));
        driver->Down(from);
        driver->Move(from + by / 2.f);
        driver->Move(from + by);
        Wait(1);  // Held still.
        driver->Up();
    };
    const std::pair<const char*, Flow> scenes[] = {
        {"Testscene1", [&] { Wait(5); }},
        {"Testscene2", [&] { Wait(5); }},
        {"Testscene3",
         [&] {
             Wait(1);
             Tap("userField");
             driver->Type("ann");
             Wait(3);  // The caret blinks.
             Tap("pwdField");
             driver->Type("opensesame");
             Wait(0.3);
             Tap("btnGetTime");
             Wait(2);
             Tap("startBtn");
             Wait(0.5);
             Tap("pauseBtn");
             Wait(2);
         }},
        {"Testscene4",
         [&] {
             Wait(1);
             Drag(PixelOf(Get("LongList")), PixelOf(Get("LongList")) - Vec2{0, 150});  // Flung, it glides on.
             Wait(3);
             hold("Handle", {0, 60});
             Wait(1);
             Drag(PixelOf(Get("Loop")), PixelOf(Get("Loop")) + Vec2{130, 0});
             Wait(2);
             Tap("btnRight");
             Wait(3);
         }},
        {"Testscene5",
         [&] {
             Wait(2);
             for (const char* button : {"Buttons/Once", "Buttons/Paced", "Buttons/Sound", "Buttons/Toggle",
                                        "Hollow/Target", "Steps/Play", "Frames/Pause", "Frames/Resume"}) {
                 Tap(button);
                 Wait(1.2);
             }
             hold("Dragged", {60, 0});
             Wait(2);
         }},
        {"Testscene6",
         [&] {
             Wait(2);
             Tap("Rocket/Four");
             Wait(1);
             Tap("DropBox");
             Tap("DropCapsule");
             Wait(4);
             Tap("FrameRate/Results");
             Wait(1);
             Tap("Again");
             Wait(2);
             Tap("Strip/Stage1");
             Wait(2);
         }},
    };
    for (const auto& [scene, flow] : scenes) {
        Audit(scene, [&] {
            Launch(scene);
            flow();
        });
    }
    EXPECT_GT(sleptThrough_, 500);
    EXPECT_GT(fixedSteps_, 1000);
    EXPECT_GT(idleSteps_, 100'000);
}

TEST_F(RestAudit, ThePhonesPanels) {
    // Alone, so that nothing else keeps the loop awake: a panel without a bar wakes it only to close.
    for (const char* panel : {R"({"components": {"Image": {}, "PhonePanel": {"seconds": 1.5}}})",
                              R"({"use": "Prefabs/StandIn/InterstitialAd"})"}) {
        Audit(panel, [&] {
            Launch("Blank");
            Spawn(panel);
            Wait(3);
        });
    }
    EXPECT_GT(sleptThrough_, 100);
    EXPECT_GT(idleSteps_, 1000);
}

}  // namespace
}  // namespace tessaline
