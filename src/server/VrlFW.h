#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "transport/ClientHost.h"

namespace tessaline::VorlanFW {

/// The game-server client's host. It also reports the log's errors to the server.
class VrlFW : public ClientHost {
public:
    /// Notes a report for an error, exception or assertion that does not repeat the message before it. Any thread may
    /// call this; the report goes out with the next frame.
    void HandleMessage(const std::string& logString, const std::string& logStackTrace, LogType logType);

    bool bIsShowStackTrace = true;

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// While reports wait to go out.
    double NextFrameIn() const override;
    void OnDestroy() override { subscription_.reset(); }
    void OnSecond() override;

private:
    std::string ReportOf(const LogMessage& message) const;

    mutable std::mutex lock_;
    std::string lastLogString;
    std::string lastLogStackTrace;
    LogType lastLogType = LogType::Info;
    std::vector<LogMessage> unreported_;
    std::optional<Log::Subscription> subscription_;
};

}  // namespace tessaline::VorlanFW
