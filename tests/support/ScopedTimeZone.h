#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tessaline {

/// Puts the process in a time zone, given as a TZ rule, for as long as it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

}  // namespace tessaline
