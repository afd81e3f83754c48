#include "update/BackgroundFeed.h"

#include <utility>

namespace update {

namespace {
constexpr std::size_t kMaxWaitingBytes = 8u << 20;
}

BackgroundFeed::BackgroundFeed(Consume consume)
    : m_consume(std::move(consume)), m_thread([this] { run(); }) {}

BackgroundFeed::~BackgroundFeed() {
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void BackgroundFeed::add(const unsigned char* data, std::size_t size) {
    if (size == 0)
        return;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waitingBytes < kMaxWaitingBytes; });
    std::vector<unsigned char> block;
    if (!m_spare.empty()) {
        block = std::move(m_spare.back());
        m_spare.pop_back();
    }
    block.assign(data, data + size);
    m_waitingBytes += size;
    m_waiting.push_back(std::move(block));
    lock.unlock();
    m_changed.notify_all();
}

void BackgroundFeed::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_consuming; });
}

void BackgroundFeed::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_ending; });
        if (m_waiting.empty())
            return; // ending, and nothing left
        std::vector<unsigned char> block = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_consuming = true;
        lock.unlock();
        m_consume(block.data(), block.size());
        lock.lock();
        m_consuming = false;
        m_waitingBytes -= block.size();
        m_spare.push_back(std::move(block));
        m_changed.notify_all();
    }
}

} // namespace update
