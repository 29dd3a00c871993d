/*
 * Starts the application on a prepared save for benchmarks, and supplies the timing and memory
 * figures they report. The save is written before the launch, which can then load it, and the data
 * folder carries the process id, so that parallel runs stay apart.
 */
#include "bench/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/Files.h"
#include "framework/data/SaveFiles.h"

namespace tessaline {

// Not in the system's temporary folder, which may be in memory: a save should cost what it costs on the disk.
Bench::Bench(const std::string& scene, const PlayerData& saved)
    : folder_(std::filesystem::read_symlink("/proc/self/exe").parent_path() / ("bench-" + std::to_string(getpid()))) {
    ReplaceFile(SavedPlayer(folder_), ToJson(saved));
    driver_ = std::make_unique<Driver>(Options{.dataDir = folder_, .seed = 1});
    driver_->Start(scene);
    driver_->Wait(0.1);
}

Bench::~Bench() {
    // The application goes first, so that it cannot write into a folder being removed.
    driver_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Samples::Report(benchmark::State& state, const std::string& name) {
    if (times_.empty()) return state.SkipWithError(("no frame to measure for " + name).c_str());
    std::ranges::sort(times_);
    state.counters[name + "_median_ms"] = times_[times_.size() / 2];
    // Of 200 sorted times this takes index 198; a single time serves as both figures.
    state.counters[name + "_p99_ms"] = times_[times_.size() * 99 / 100];
}

std::filesystem::path SavedPlayer(const std::filesystem::path& folder) {
    return SaveFiles::PlayerData(folder).string() + SaveFiles::txtSuffix;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMiB() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The kernel counts in pages: 25600 pages of 4096 bytes make 100 MiB.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace tessaline
