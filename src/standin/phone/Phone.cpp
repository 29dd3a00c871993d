#include "standin/phone/Phone.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Md5.h"
#include "standin/phone/Handset.h"
#include "standin/phone/JavaClasses.h"
#include "standin/phone/Panel.h"

namespace tessaline::standin {
namespace {

/// Derived rather than stored, so that it holds even where the folder cannot be written.
std::string InstallId(const std::string& purpose) {
    std::error_code ignored;
    const auto folder = std::filesystem::weakly_canonical(Application::DataFolder(), ignored);
    return Md5Hex(purpose + Application::DeviceIdentifier() + folder.string());
}

}  // namespace

// The handset belongs to the run, because components may still call the SDK while the scene is torn down.
Phone::Phone(Engine& engine) : handset_(Engine::Local<phone::Handset>()) {
    ChangeAnswers([](Answers& answers) {
        answers.adid = InstallId("advertising");
        answers.userId = InstallId("account");
        answers.locale = Application::Locale();
    });
    phone::DefineSdkClass(handset_);
    phone::DefineSystemClasses(handset_);

    engine.componentTypes.Add<phone::Panel>("PhonePanel");
    engine.onAwaitWork.Add([&handset = handset_] { handset.courier.SendAndWait(); });
    engine.onFrameStart.Add([&handset = handset_] {
        handset.overlay.CatchUp();
        handset.courier.StartFrame();
    });
}

Phone::~Phone() {
    handset_.courier.Stop();
    handset_.overlay.Stop();
}

void Phone::ChangeAnswers(const std::function<void(Answers&)>& change) {
    handset_.ChangeAnswers(change);
}

Answers Phone::GetAnswers() const {
    return handset_.GetAnswers();
}

std::vector<std::string> Phone::Calls(std::string_view method) const {
    std::vector<std::string> calls = handset_.Calls();
    if (!method.empty())
        std::erase_if(calls, [method](std::string_view call) { return call.substr(0, call.find('(')) != method; });
    return calls;
}

}  // namespace tessaline::standin
