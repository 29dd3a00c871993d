#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace tessaline {

using Lines = std::vector<std::string>;

/// The lines that one script writes, without those of the SDK and the clients in between.
class SceneLog {
public:
    /// `files` are the beginnings of source file names.
    explicit SceneLog(Lines files)
        : subscription_([this, files = std::move(files)](const LogMessage& message) {
              const auto wrote = [&](const std::string& file) { return message.trace.starts_with(file); };
              if (std::ranges::none_of(files, wrote)) return;
              const std::size_t time = message.text.find(" total: ");
              const std::string text = message.text.substr(0, time) + (time == std::string::npos ? "" : " (timed)");
              const std::lock_guard guard(lock_);
              lines_.push_back(message.type == LogType::Error ? "error: " + text : text);
          }) {}

    /// Those since the last call. An error begins with "error: ", and a stopwatch line ends with " (timed)".
    Lines Take() {
        const std::lock_guard guard(lock_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex lock_;
    Lines lines_;
    Log::Subscription subscription_;
};

}  // namespace tessaline
