#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>

namespace tessaline {

enum class LogType { Info, Warning, Error, Assertion, Exception };

struct LogMessage {
    LogType type;
    std::string text;
    /// Where it was written: "File.cpp:12".
    std::string trace;
};

/// The log, which goes to standard error and to its subscribers. Any thread may write.
class Log {
public:
    using Where = std::source_location;

    static void Write(LogType type, std::string text, Where where = Where::current());
    static void Info(std::string text, Where where = Where::current()) { Write(LogType::Info, std::move(text), where); }
    static void Warning(std::string text, Where where = Where::current()) {
        Write(LogType::Warning, std::move(text), where);
    }
    static void Error(std::string text, Where where = Where::current()) {
        Write(LogType::Error, std::move(text), where);
    }

    /// Hears every message while it lives: on the writer's thread, one message at a time.
    class Subscription {
    public:
        explicit Subscription(std::function<void(const LogMessage&)> listener);
        Subscription(const Subscription&) = delete;
        ~Subscription();

    private:
        friend class Log;

        std::function<void(const LogMessage&)> listener_;
    };
};

/// Runs one step of the frame. Its error is logged, and the frame goes on.
template <class Step>
void Guarded(Step&& step, Log::Where where = Log::Where::current()) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what(), where);
    }
}

}  // namespace tessaline
