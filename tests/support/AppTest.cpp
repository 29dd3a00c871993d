/*
 * Runs the application under a Driver, feeds it pointer input and finds its objects by the end of
 * their path. Launch starts the driver that Prepare built, or has a new one built; Quit destroys
 * it, while the folders and the collected log stay. Spawn, Get and TextOf rest on Shown. What the
 * log subscription collects is guarded by one mutex.
 */
#include "support/AppTest.h"

#include "engine/assets/Template.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tessaline {
namespace {

// Children are searched from last to first, before the object itself, so the last match in child
// order wins. An inactive object hides its whole subtree.
SceneObject* FindShown(SceneObject& object, const std::string& ending) {
    if (!object.IsActive()) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i)
        if (SceneObject* found = FindShown(object.Child(i), ending)) return found;
    // The leading slash makes names match whole: "/BG/StartBtn" fits "Game/BG/StartBtn" but not
    // "Game/OldBG/StartBtn". Comparing the name first spares other objects the call to Path.
    return ending.ends_with("/" + object.name) && ("/" + object.Path()).ends_with(ending) ? &object : nullptr;
}

}  // namespace

AppTest::AppTest()
    : subscription_([this](const LogMessage& message) {
          const std::lock_guard guard(logLock_);
          lines_.push_back(message.text);
          if (message.type != LogType::Info && message.type != LogType::Warning) errors_.push_back(message);
      }) {
    options.dataDir = dataFolder.Path();
    options.seed = 1;
    device.extraAssets = assets_.Path();
    std::filesystem::copy(TESSALINE_TEST_ASSETS, assets_.Path(), std::filesystem::copy_options::recursive);
}

AppTest::~AppTest() {
    // Ending the application first lets exceptions logged during its shutdown count too.
    Quit();
    for (const LogMessage& error : errors_)
        if (error.type == LogType::Exception) ADD_FAILURE() << "exception at " << error.trace << ": " << error.text;
}

void AppTest::Prepare() {
    Quit();
    driver = std::make_unique<Driver>(options, device);
    if (onPrepare) onPrepare(*driver);
}

void AppTest::Launch(const std::string& scene) {
    // A driver that was prepared but not started is kept, along with whatever the test has set up
    // on it.
    if (!driver || started_) Prepare();
    started_ = true;
    driver->Start(scene);
}

void AppTest::Quit() {
    driver.reset();
    started_ = false;
}

void AppTest::AddAsset(const std::string& fileName, std::string_view bytes) {
    ReplaceFile(assets_ / fileName, bytes);
}

SceneObject& AppTest::Spawn(std::string_view json) {
    return Template(AssetFile{"Object", ".json", std::string(json)}).Root().Instantiate(Get("Canvas"));
}

void AppTest::Frames(int count) {
    while (count-- > 0) driver->Frame();
}

bool AppTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Time is counted in frames run, not by the clock. With 0 seconds the condition is still
    // tested once, and no frame runs.
    for (; !condition(); seconds -= Driver::kFrameSeconds) {
        if (seconds <= 0) return false;
        Frames();
    }
    return true;
}

Handle<SceneObject> AppTest::Shown(std::string_view path) const {
    SceneObject* front = nullptr;
    // A match in a later layer replaces an earlier one, since later layers are drawn on top.
    for (SceneObject* layer : LayersInDrawingOrder())
        if (SceneObject* found = FindShown(*layer, "/" + std::string(path))) front = found;
    return front;
}

SceneObject& AppTest::Get(std::string_view path) const {
    if (const auto object = Shown(path)) return *object;
    throw std::runtime_error("\"" + std::string(path) + "\" is not shown");
}

std::string AppTest::TextOf(std::string_view path) const {
    return Get(path).GetComponent<Text>()->GetText();
}

Vec2 AppTest::PixelOf(const SceneObject& object) {
    return Screen::ToPixels(object.WorldBounds().Center());
}

void AppTest::Tap(Vec2 pixel) {
    driver->Down(pixel);
    driver->Up();
}

void AppTest::Drag(Vec2 from, Vec2 to) {
    driver->Down(from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) driver->Move(glm::mix(from, to, share));
    driver->Up();
}

std::vector<std::string> AppTest::LogLines() const {
    const std::lock_guard guard(logLock_);
    return lines_;
}

std::vector<std::string> AppTest::TakeErrors() {
    const std::lock_guard guard(logLock_);
    std::vector<std::string> texts;
    // Emptying the list also keeps a taken exception from failing the test in the destructor.
    for (LogMessage& error : std::exchange(errors_, {})) texts.push_back(std::move(error.text));
    return texts;
}

}  // namespace tessaline
