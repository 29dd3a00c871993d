/*
 * Registers functions and member functions with the static EventManager and checks, by the letters
 * they append to one string, who ran and in which order. An event runs at once through
 * DispatchEvent or waits, like a queued callback, until MainThreadCall drains it. The listeners
 * and the string outlive a test, so the fixture clears both before each one.
 */
#include "framework/events/EventManager.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Log.h"

namespace tessaline {
namespace {

std::string heard;

void First() {
    heard += 'a';
}
void Second() {
    heard += 'b';
}
void Fail() {
    throw std::runtime_error("failed");
}

struct Ear : Entity {
    explicit Ear(char says) : letter(says) {}
    void Hear() { heard += letter; }
    void HearThree(int number, const std::string& text, bool flag) { heard += std::to_string(number + flag) + text; }

    char letter;
};

class EventBus : public testing::Test {
protected:
    EventBus() {
        EventManager::Reset();
        heard.clear();
    }

    static std::string Dispatched() {
        EventManager::DispatchEvent("E");
        return std::exchange(heard, {});
    }
    static std::string Drained() {
        EventManager::MainThreadCall();
        return std::exchange(heard, {});
    }
};

TEST_F(EventBus, RemovalTakesTheFirstOccurrenceOfThatVeryListener) {
    Ear x('x'), y('y');
    for (auto listener : {First, Second, First}) EventManager::AddEvent("E", listener);
    for (Ear* ear : {&x, &y}) EventManager::AddEvent("E", *ear, &Ear::Hear);
    EXPECT_EQ(Dispatched(), "abaxy");

    // Of a b a x y only the leading a goes; then y's entry goes while x, bound to the same method,
    // stays.
    EventManager::RemoveEvent("E", First);
    EventManager::RemoveEvent("E", y, &Ear::Hear);
    // Removing a listener or a name that was never added changes nothing.
    EventManager::RemoveEvent("E", Fail);
    EventManager::RemoveEvent("Unknown", Second);
    EXPECT_EQ(Dispatched(), "bax");

    EventManager::RemoveAllEvents();
    EXPECT_EQ(Dispatched(), "");
}

TEST_F(EventBus, ListenersMayChangeTheListAndDestroyedOwnersHearNothing) {
    // Static, because a lambda that converts to a function pointer cannot capture.
    static std::unique_ptr<Ear> ear;
    ear = std::make_unique<Ear>('x');
    EventManager::AddEvent(
        "E", +[] {
            ear.reset();
            EventManager::AddEvent("E", First);
        });
    EventManager::AddEvent("E", *ear, &Ear::Hear);
    // The running dispatch skips both the destroyed ear and the First just added. The next one
    // runs that First and adds another.
    EXPECT_EQ(Dispatched(), "");
    EXPECT_EQ(Dispatched(), "a");
}

TEST_F(EventBus, ValuesReachListenersOfTheirShapeOnly) {
    Ear ear('x');
    EventManager::AddEvent("E", ear, &Ear::HearThree);
    EventManager::DispatchEvent("E", 4, std::string("th"), true);
    EXPECT_EQ(heard, "5th");
    EXPECT_THROW(EventManager::DispatchEvent("E", 4), std::bad_any_cast);
    EXPECT_THROW(EventManager::DispatchEvent("Unknown", std::any(4)), std::logic_error);
}

TEST_F(EventBus, AnErrorEndsTheDispatchAndTheDrainButLosesNothingElse) {
    for (auto listener : {First, Fail, Second}) EventManager::AddEvent("E", listener);
    EventManager::MainThreadDispatchEvent("E");
    EventManager::Dispatch(Second);
    // First runs, Fail throws and the Second listener is skipped. The queued Second callback waits
    // for the next drain, which does not retry the event.
    EXPECT_THROW(EventManager::MainThreadCall(), std::runtime_error);
    EXPECT_EQ(std::exchange(heard, {}), "a");
    EXPECT_EQ(Drained(), "b");
}

TEST_F(EventBus, AFrameRunsFiveNamesAndThenFiveCallbacks) {
    const Log::Subscription log([](const LogMessage& line) { heard += line.text == "执行主线程事件：E" ? "!" : "?"; });
    EventManager::AddEvent("E", First);
    EventManager::Dispatch(nullptr);
    for (int i = 0; i < 6; ++i) EventManager::Dispatch(Second);
    EventManager::Dispatch([] { EventManager::Dispatch(First); });
    for (int i = 0; i < 7; ++i) EventManager::MainThreadDispatchEvent("E");

    // The null callback takes no slot, so five b's run, leaving one Second and the lambda. The
    // First which that lambda queues still runs within the second drain.
    EXPECT_EQ(Drained(), "!a!a!a!a!abbbbb");
    EXPECT_EQ(Drained(), "!a!aba");
    EXPECT_EQ(Drained(), "");
}

TEST_F(EventBus, CallbacksFromManyThreadsAllRunInTheirOrder) {
    constexpr int kEach = 500;
    std::array<std::vector<int>, 4> ran;
    // A plain int is enough because the callbacks run inside MainThreadCall, on this thread.
    int count = 0;
    std::vector<std::jthread> threads;
    for (auto& list : ran) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) EventManager::Dispatch([&, i] { list.push_back(i), ++count; });
        });
    }
    while (count < kEach * std::ssize(ran)) EventManager::MainThreadCall();
    for (const auto& list : ran) EXPECT_TRUE(list.size() == kEach && std::ranges::is_sorted(list));
}

}  // namespace
}  // namespace tessaline
