#pragma once

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "framework/data/PlayerData.h"

namespace tessaline {

/// The real application under the driver, in a data folder that goes with it.
class Bench {
public:
    explicit Bench(const std::string& scene, const PlayerData& saved = {});
    ~Bench();

    Driver* operator->() { return driver_.get(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Driver> driver_;
};

/// The times of many single frames, of which the middle one says more than the mean.
class Samples {
public:
    void Add(double milliseconds) { times_.push_back(milliseconds); }
    /// As the counters `<name>_median_ms` and `<name>_p99_ms`.
    void Report(benchmark::State& state, const std::string& name);

private:
    std::vector<double> times_;
};

/// The file that the game keeps the player model in.
std::filesystem::path SavedPlayer(const std::filesystem::path& folder);

double Milliseconds(const std::function<void()>& work);
double ResidentMiB();

}  // namespace tessaline
