#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace update {

// Hands the bytes of a stream to `consume` on a thread of its own, in order, so that the caller's work
// (receiving and writing a download) and the consumer's (hashing it) overlap. Each chunk is copied once;
// at most a few megabytes wait, so a slow consumer holds the caller back instead of filling memory.
class BackgroundFeed {
public:
    using Consume = std::function<void(const unsigned char* data, std::size_t size)>;
    explicit BackgroundFeed(Consume consume);
    ~BackgroundFeed(); // waits for the consumer to take what was handed over
    BackgroundFeed(const BackgroundFeed&) = delete;
    BackgroundFeed& operator=(const BackgroundFeed&) = delete;

    void add(const unsigned char* data, std::size_t size);
    // Returns once everything added has been consumed.
    void finish();

private:
    void run();

    Consume m_consume;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<unsigned char>> m_waiting;
    std::vector<std::vector<unsigned char>> m_spare; // consumed blocks, reused
    std::size_t m_waitingBytes = 0;
    bool m_ending = false;
    bool m_consuming = false;
    std::thread m_thread;
};

} // namespace update
