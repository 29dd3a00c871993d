/*
 * Holds the phone's settings and a history of the calls made to it, with one mutex for the two.
 * Readers get copies, which they can use without the lock.
 */
#include "standin/phone/Handset.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace tessaline::standin::phone {
namespace {

constexpr std::size_t kCallsKept = 10'000;

/// They carry the SDK's keys, the player's account, or payout details.
constexpr std::string_view kConfidentialMethods[] = {"init", "Pay", "PostCashOut"};

// Visitor that words one argument for the history; the generic overload takes the types not named
// above it. A list of 3 and 5 becomes "[3, 5]".
struct ArgumentText {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(const JavaObject& object) const { return object ? "listener" : "null"; }
    std::string operator()(const std::vector<std::int64_t>& list) const {
        return fmt::format("[{}]", fmt::join(list, ", "));
    }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

}  // namespace

void Handset::ChangeAnswers(const std::function<void(Answers&)>& change) {
    const std::lock_guard guard(lock_);
    // Runs under a lock that is not recursive, so a change that calls back into GetAnswers, Record
    // or Calls would deadlock.
    change(answers_);
}

Answers Handset::GetAnswers() const {
    const std::lock_guard guard(lock_);
    return answers_;
}

void Handset::Record(std::string_view method, const JavaArguments& arguments) {
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) texts.push_back(std::visit(ArgumentText(), argument));
    std::string call = fmt::format("{}({})", method, fmt::join(texts, ", "));
    // Must come before the move below empties the text. Only the log line is shortened: the
    // history keeps the arguments.
    Log::Info("Phone: " + (std::ranges::count(kConfidentialMethods, method) ? fmt::format("{}(…)", method) : call));

    const std::lock_guard guard(lock_);
    if (calls_.size() == kCallsKept) calls_.pop_front();
    calls_.push_back(std::move(call));
}

std::vector<std::string> Handset::Calls() const {
    const std::lock_guard guard(lock_);
    return {calls_.begin(), calls_.end()};
}

}  // namespace tessaline::standin::phone
