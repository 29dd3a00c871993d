#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tessaline::standin::phone {

/// The thread on which the phone calls its listeners back, in the order the answers were posted. It sleeps while there
/// are none.
///
/// An answer is held until the next frame. In the window it then runs beside that frame; on virtual time it runs in
/// SendAndWait, between two frames, so that a run does not depend on how the threads are scheduled.
class Courier {
public:
    Courier() = default;
    Courier(const Courier&) = delete;
    ~Courier() { Stop(); }

    /// From any thread.
    void Post(std::function<void()> answer);

    // Main thread only.

    /// Sends off what is held, unless SendAndWait has had its turn since the last frame.
    void StartFrame();
    /// Sends off what is held and waits for it. The answers to calls made meanwhile are held in their turn, so a
    /// listener that keeps asking cannot stall the frame.
    void SendAndWait();
    /// Lets the answer under way finish, and drops the others.
    void Stop();

private:
    void Release();
    void Run();

    std::mutex lock_;
    std::condition_variable changed_;
    /// The first `released_` of them are on their way; the very first stays here until it has been delivered.
    std::deque<std::function<void()>> answers_;
    std::size_t released_ = 0;
    bool stopped_ = false;
    bool settled_ = false;
    std::thread thread_;
};

}  // namespace tessaline::standin::phone
