#include <fmt/format.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/platform/Files.h"
#include "framework/data/SaveFiles.h"
#include "server/Network.h"

// What a long save costs: one that another build has filled with members of its own, against one of the same length
// that holds few. Reading either should take time in proportion to its length alone.

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using VorlanFW::Network;

std::string Member(std::int64_t index) {
    return fmt::format(R"("m{:07}":{})", index, index % 1000);
}

/// The player's record with `members` members after its fields, padded to the length it would have with `length`.
std::string LongSave(std::int64_t members, std::int64_t length) {
    std::string record = ToJson(PlayerData{.IsFirstStartGame = false, .life_score = 900});
    record.pop_back();
    std::string added;
    for (std::int64_t i = 0; i < members; ++i) added += "," + Member(i);
    std::size_t full = 0;
    for (std::int64_t i = 0; i < length; ++i) full += 1 + Member(i).size();
    const std::size_t padding = std::string_view(R"(,"pad":"")").size();
    if (added.size() + padding < full) added += R"(,"pad":")" + std::string(full - added.size() - padding, 'x') + '"';
    return record + added + "}";
}

fs::path Folder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / fmt::format("bench-save-{}", getpid());
}

/// From the start of the program to its first frame, on a save with range(0) members of another build's, as long as
/// one with range(1).
void LaunchOnALongSave(benchmark::State& state) {
    const std::string save = LongSave(state.range(0), state.range(1));
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        const fs::path folder = Folder();
        ReplaceFile(SaveFiles::PlayerData(folder).string() + SaveFiles::txtSuffix, save);
        state.ResumeTiming();
        {
            Driver driver(Options{.dataDir = folder, .seed = 1});
            driver.Start("Game");
            state.PauseTiming();
        }
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(save.size()) / 1e6;
}
BENCHMARK(LaunchOnALongSave)
    ->Args({1, 100'000})
    ->Args({100'000, 100'000})
    ->Args({1, 200'000})
    ->Args({200'000, 200'000})
    ->Unit(benchmark::kMillisecond);

/// The client's record, as the server test scene stores it, with members of another build's after it.
struct Wide {
    std::vector<std::string> names;
    std::vector<int> values;
    std::string pad;

    void Describe(Fields& fields) {
        Network::instance().Describe(fields);
        for (std::size_t i = 0; i < names.size(); ++i) fields(names[i], values[i]);
        fields("pad", pad);
    }
};

/// Runs frames until `call` has had its answer.
bool Await(Bench& bench, const std::function<void(Network::Callback)>& call) {
    bool answered = false, ok = false;
    call([&](bool success, const Document&) { answered = true, ok = success; });
    for (int frame = 0; !answered && frame < 100'000; ++frame) bench->Frame();
    return ok;
}

/// The server test scene's cloud load, of a save that holds range(0) members, as long as one with range(1).
void CloudLoadOfALongSave(benchmark::State& state) {
    Bench bench("Testscene3");
    Network& net = Network::instance();
    const bool entered = Await(bench, [&](auto done) { net.Register("bench", "password", done); }) &&
                         Await(bench, [&](auto done) { net.GetServerList(done); }) &&
                         Await(bench, [&](auto done) { net.Login_Server("s2", done); });
    const auto wide = [](std::int64_t members) {
        Wide record;
        for (std::int64_t i = 0; i < members; ++i) {
            record.names.push_back(fmt::format("m{:07}", i));
            record.values.push_back(static_cast<int>(i % 1000));
        }
        return record;
    };
    Wide record = wide(state.range(0));
    const std::size_t length = ToJson(wide(state.range(1))).size();
    record.pad.assign(length - std::min(length, ToJson(record).size()), 'x');
    if (!entered || !Await(bench, [&](auto done) { net.SaveData(record, done); }))
        return state.SkipWithError("the save could not be uploaded");

    for ([[maybe_unused]] auto pass : state) {
        bool loaded = false;
        net.LoadData<Network>(
            [&](bool ok, const Document&, const std::optional<Network>& data) { loaded = ok && data; });
        for (int frame = 0; !loaded && frame < 100'000; ++frame) bench->Frame();
        if (!loaded) return state.SkipWithError("the save did not load");
    }
    state.counters["MB"] = static_cast<double>(ToJson(record).size()) / 1e6;
}
BENCHMARK(CloudLoadOfALongSave)
    ->Args({1, 200'000})
    ->Args({200'000, 200'000})
    ->Args({1, 1'000'000})
    ->Args({1'000'000, 1'000'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaline
