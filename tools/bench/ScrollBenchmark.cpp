#include "bench/Bench.h"
#include "framework/widgets/ScrollView.h"

namespace tessaline {
namespace {

/// One frame of dragging the list up and down, half-way along it.
void Scroll(benchmark::State& state) {
    Bench bench("Testscene4");
    ScrollView& list = *Scene::Current().Root().At("Canvas/LongList").GetComponent<ScrollView>();
    list.SetNumItems(state.range());
    list.ScrollTo(static_cast<int>(state.range() / 2), 0);
    bench->Wait(0.1);

    const Vec2 grip = Screen::ToPixels(list.Object().Position());
    bench->Down(grip);
    int frame = 0;
    for ([[maybe_unused]] auto pass : state) bench->Move(grip + Vec2{0, 20 * std::abs(frame++ % 20 - 10) - 100});
}
BENCHMARK(Scroll)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaline
