/*
 * Formats a message on the writer's thread, then, under one lock, writes it to standard error and
 * passes it to the live subscriptions in the order they were made.
 */
#include "engine/platform/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace tessaline {
namespace {

// Recursive, because a subscriber may log.
std::recursive_mutex lock;
std::vector<const Log::Subscription*> subscriptions;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Info: return "";
        case LogType::Warning: return "warning: ";
        default: return "error: ";
    }
}

}  // namespace

void Log::Write(LogType type, std::string text, Where where) {
    const std::string_view file = where.file_name();
    const LogMessage message{type, std::move(text),
                             fmt::format("{}:{}", file.substr(file.rfind('/') + 1), where.line())};
    const std::string line = Prefix(type) + message.text + '\n';

    const std::lock_guard guard(lock);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // By index, because a listener may subscribe another, and the growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < subscriptions.size(); ++i) subscriptions[i]->listener_(message);
}

Log::Subscription::Subscription(std::function<void(const LogMessage&)> listener) : listener_(std::move(listener)) {
    const std::lock_guard guard(lock);
    subscriptions.push_back(this);
}

Log::Subscription::~Subscription() {
    // Waits while another thread is handing out a message, so the listener is not called once its
    // destruction begins.
    const std::lock_guard guard(lock);
    std::erase(subscriptions, this);
}

}  // namespace tessaline
