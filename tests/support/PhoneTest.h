#pragma once

#include <fmt/format.h>

#include "support/AppTest.h"

namespace tessaline {

/// A blank scene on the stand-in phone, with listeners that write what they hear into the log.
class PhoneTest : public AppTest {
protected:
    PhoneTest() { Launch("Blank"); }

    standin::Phone& Phone() const { return driver->app.phone; }

    template <class T, class Value>
    void SetAnswer(T standin::Answers::*answer, Value value) const {
        Phone().ChangeAnswers([&](standin::Answers& answers) { answers.*answer = value; });
    }

    /// A delegate that logs "heard <name>", followed by its arguments.
    static auto Note(std::string name) {
        return [name](const auto&... values) { Log::Info((("heard " + name) + ... + fmt::format(" {}", values))); };
    }

    /// What the delegates of Note have logged, without the "heard ".
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& line : LogLines())
            if (line.starts_with("heard ")) heard.push_back(line.substr(6));
        return heard;
    }

    /// The lines that `action` logs before it returns.
    std::vector<std::string> LoggedBy(const std::function<void()>& action) const {
        const std::ptrdiff_t before = std::ssize(LogLines());
        action();
        const auto lines = LogLines();
        return {lines.begin() + before, lines.end()};
    }
};

}  // namespace tessaline
