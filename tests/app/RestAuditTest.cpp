#include <fmt/format.h>

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

/// Plays the same flows twice on virtual time: once resting as the window does, and once in a loop that never sleeps.
/// A frame that the resting loop sleeps through must change nothing seen, heard or saved, and wherever the resting
/// loop draws a frame, it must draw what the loop that never sleeps draws at that moment.
class RestAudit : public BoardTest {
protected:
    using Picture = std::vector<std::string>;
    using Flow = std::function<void()>;

    RestAudit() { device.virtualClock = std::chrono::system_clock::time_point(std::chrono::hours(500'000)); }

    void Audit(const std::string& name, const Flow& flow) {
        SCOPED_TRACE(name);
        std::map<long, Picture> resting;
        Play(flow, false, [&](long frame, const Picture& picture, bool, bool) { resting[frame] = picture; });

        Picture last;
        int compared = 0;
        Play(flow, true, [&](long frame, const Picture& picture, bool skipped, bool drawn) {
            if (skipped && ++sleptThrough_ && picture != last)
                ADD_FAILURE() << "frame " << frame << ", slept through at rest, changes " << Difference(last, picture);
            if (skipped && drawn) ADD_FAILURE() << "frame " << frame << ", slept through at rest, changes the screen";
            if (const auto found = resting.find(frame); found != resting.end() && ++compared) {
                EXPECT_EQ(Difference(found->second, picture), "nothing") << "frame " << frame;
            }
            last = picture;
        });
        EXPECT_GT(compared, 0);
    }

    /// Frames that a resting loop sleeps through, in all the flows so far: without them the audit sees nothing.
    int sleptThrough_ = 0;

private:
    /// `seen` gets each frame's number, picture, whether a resting loop sleeps through it, and whether it is drawn.
    void Play(const Flow& flow, bool neverSleeps, const std::function<void(long, const Picture&, bool, bool)>& seen) {
        Quit();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directories(dataFolder.Path());
        onPrepare = [&](Driver& made) {
            made.Probe({neverSleeps, [&](bool sleptThrough) {
                            seen(std::lround(Time::Real() / Driver::kFrameSeconds), Take(), sleptThrough,
                                 Screen::TakeInvalidation());
                        }});
        };
        flow();
        Quit();
        onPrepare = nullptr;
    }

    /// What the player sees and hears, and what is saved.
    Picture Take() const {
        Picture picture;
        for (const Driver::Entry& entry : driver->Tree()) {
            picture.push_back(fmt::format("{} [{:.1f} {:.1f} {:.1f} {:.1f}] {} {}", entry.path, entry.rect.min.x,
                                          entry.rect.min.y, entry.rect.max.x, entry.rect.max.y, entry.text.value_or(""),
                                          entry.sprite.value_or("")));
        }
        for (const auto& graphic : Scene::Current().FindAll<Graphic>()) {
            const Color color = graphic->GetColor(), tint = graphic->Tint();
            picture.push_back(fmt::format("{} colour {:.3f} {:.3f} {:.3f} {:.3f} tint {:.3f}", graphic->Object().Path(),
                                          color.r, color.g, color.b, color.a, tint.a));
        }
        for (const auto& source : Scene::Current().FindAll<AudioSource>()) {
            picture.push_back(fmt::format("{} sound {} {} {}", source->Object().Path(),
                                          source->clip ? source->clip->Path() : "", source->IsPlaying(),
                                          source->Plays()));
        }
        picture.push_back("saved " + ReadFile(dataFolder / "PlayerData.txt").value_or("nothing"));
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
    Audit("a held press, a pop-up and a menu", [&] {
        ReplaceFile(dataFolder / "PlayerData.txt", ToJson(player));
        Launch();
        Wait(3);
        driver->Down(PixelOf(Get("BG/SettingBtn")));
        Wait(0.5);
        driver->Up();
        Wait(2);
        Tap("btnClose");
        Wait(2);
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
    Audit("game over", [&] {
        Begin("45454 54545 45.54 54545 45454", {1, 0});
        Drop({2, 2});
        Wait(4);
        Tap("retryBtn");
        Wait(3);
    });
    EXPECT_GT(sleptThrough_, 1000);
}

TEST_F(RestAudit, TheDeveloperScenes) {
    for (int scene = 1; scene <= 6; ++scene) {
        Audit(fmt::format("Testscene{}", scene), [&] {
            Launch(fmt::format("Testscene{}", scene));
            Wait(5);
        });
    }
    EXPECT_GT(sleptThrough_, 500);
}

}  // namespace
}  // namespace tessaline
