/*
 * Serves a 256 MiB response from a local HTTP server on its own thread, fetches it through the
 * game's network layer while frames run, and samples resident memory after each frame.
 */
#include <fmt/core.h>
#include <httplib.h>

#include "bench/Bench.h"
#include "engine/platform/Application.h"
#include "server/Network.h"

namespace tessaline {
namespace {

constexpr std::size_t kFileSize = 256 << 20;

void ServeLargeFile(const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(kFileSize, "application/octet-stream", [](std::size_t, std::size_t left, auto& sink) {
        static const std::string block(64 << 10, 'x');
        // Called again until the full size is sent; `left` trims the last block. Here the size
        // divides evenly: 4096 blocks of 64 KiB.
        return sink.write(block.data(), std::min(left, block.size()));
    });
}

/// How far memory rises while 256 MiB go to the disk.
void Download(benchmark::State& state) {
    httplib::Server server;
    server.Get("/large", ServeLargeFile);
    // Bound before the thread starts, so that the port is known for the URL.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    for ([[maybe_unused]] auto pass : state) {
        Bench bench("Game");
        const double before = ResidentMiB();
        const auto file = Application::DataFolder() / "large";
        bool done = false;
        VorlanFW::Network::instance().DownloadFile(
            fmt::format("http://127.0.0.1:{}/large", port), file,
            [&](std::int64_t bytes, std::int64_t total) { done = bytes >= total; });
        // Starting from `before` keeps the reported gain from going negative.
        double peak = before;
        for (int frame = 0; !done && frame < 100'000; ++frame) {
            bench->Frame();
            peak = std::max(peak, ResidentMiB());
        }
        if (!done) state.SkipWithError("the download did not finish");
        state.counters["MiB_gained"] = peak - before;
    }
    // Must precede the join: the serving thread returns only once the server stops.
    server.stop();
    serving.join();
}
BENCHMARK(Download)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaline
