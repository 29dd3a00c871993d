#pragma once

#include <deque>
#include <mutex>

#include "engine/java/JavaObject.h"
#include "standin/phone/Answers.h"
#include "standin/phone/Courier.h"
#include "standin/phone/Overlay.h"

namespace tessaline::standin::phone {

/// What the phone's Java classes share. Any thread may use it.
class Handset {
public:
    void ChangeAnswers(const std::function<void(Answers&)>& change);
    Answers GetAnswers() const;

    /// Keeps a call for the tests and logs it, leaving out of the log what may be secret.
    void Record(std::string_view method, const JavaArguments& arguments);
    std::vector<std::string> Calls() const;

    Overlay overlay;
    Courier courier;

private:
    mutable std::mutex lock_;
    Answers answers_;
    std::deque<std::string> calls_;
};

}  // namespace tessaline::standin::phone
