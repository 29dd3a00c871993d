/*
 * Collects error messages from the log and sends them to the server from the frame loop.
 * HandleMessage runs on whichever thread logs, queues the message under lock_ and wakes the host.
 * NextFrameIn then makes a frame due at once, and OnFrame empties the queue and sends the reports.
 */
#include "server/VrlFW.h"

#include <fmt/core.h>

#include "engine/platform/Application.h"
#include "server/Network.h"

namespace tessaline::VorlanFW {
namespace {

std::string DeviceHeader() {
    return fmt::format("deviceName: {}\ndeviceModel: {}\noperatingSystem:{}\ngraphicsDeviceName: {}\n",
                       Application::DeviceName(), Application::DeviceModel(), Application::OperatingSystem(),
                       Application::GraphicsDeviceName());
}

}  // namespace

void VrlFW::OnCreate() {
    ClientHost::OnCreate();
    // The handler holds `this`, so OnDestroy drops the subscription.
    subscription_.emplace(
        [this](const LogMessage& message) { HandleMessage(message.text, message.trace, message.type); });
}

void VrlFW::OnFrame() {
    std::vector<LogMessage> messages;
    {
        const std::lock_guard guard(lock_);
        // Taken out under the lock but sent after its release, so that an error logged during
        // sending can enter HandleMessage without a deadlock.
        messages.swap(unreported_);
    }
    for (const LogMessage& message : messages) Network::instance().SendErrorLog(ReportOf(message));
}

void VrlFW::OnSecond() {
    ++Network::instance().cursertime;
}

double VrlFW::NextFrameIn() const {
    const std::lock_guard guard(lock_);
    return unreported_.empty() ? kNeverDue : 0;
}

void VrlFW::HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType) {
    if (logString.empty() && logStackTrace.empty()) return;
    {
        const std::lock_guard guard(lock_);
        // std::tie holds references, so assigning to `last` writes the three members. Information
        // and warnings are remembered too: error A twice in a row is queued once, but A, a
        // warning, A is queued twice.
        auto last = std::tie(lastLogString, lastLogStackTrace, lastLogType);
        const auto message = std::tie(logString, logStackTrace, logType);
        if (message == last) return;
        last = message;
        if (logType == LogType::Info || logType == LogType::Warning) return;
        unreported_.push_back({logType, logString, logStackTrace});
    }
    Wakeup::Wake();  // From whichever thread logged it.
}

std::string VrlFW::ReportOf(const LogMessage& message) const {
    const std::string body = fmt::format("{}\nstack trace: {}", message.text, bIsShowStackTrace ? message.trace : "");
    if (message.type == LogType::Assertion) return "Assert: " + body;
    return fmt::format("{}\n{}: {}", DeviceHeader(), message.type == LogType::Error ? "Error" : "Exception", body);
}

}  // namespace tessaline::VorlanFW
