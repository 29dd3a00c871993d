#pragma once

#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "server/FPSCounter.h"

namespace tessaline {

/// Takes the frame-rate counter to its result page and back. While it runs, any build counts as a development build,
/// or an optimised one would have no counter to show.
class FrameRateShowcase : public Component {
public:
    void Describe(Fields& fields) override {
        fields("page", page_);
        fields.Action("ShowResults", [this] { ShowResults(true); });
        fields.Action("MeasureAgain", [this] { ShowResults(false); });
    }

protected:
    void OnEnable() override { wasDevelopment_ = std::exchange(Engine::Current().device.developmentBuild, true); }
    void OnDisable() override { Engine::Current().device.developmentBuild = wasDevelopment_; }

    /// Only keys move it.
    double NextFrameIn() const override { return kNeverDue; }
    /// The two keys that the result page names.
    void OnFrame() override {
        const Input& input = Input::Current();
        if (page_->IsActive() && (input.WentDown(Key{' '}) || input.WentDown(Key::Escape))) ShowResults(false);
    }

private:
    void ShowResults(bool shown) const {
        page_->SetActive(shown);
        shown ? VorlanFW::FPSCounter::instance->StopBenchmark() : VorlanFW::FPSCounter::instance->StartBenchmark();
    }

    /// What lies behind the results.
    Handle<SceneObject> page_;
    bool wasDevelopment_ = false;
};

}  // namespace tessaline
