#include "update/BackgroundFeed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <thread>

using namespace update;

// The consumer sees every byte once, in order, however the chunks fall and however slowly it takes them;
// finish returns only when it has taken them all.
TEST(BackgroundFeedTest, TheConsumerGetsTheBytesInOrderBeforeFinishReturns) {
    std::vector<unsigned char> sent(12u << 20); // more than may wait at once
    std::iota(sent.begin(), sent.end(), 0);
    for (const bool slow : {false, true}) {
        std::vector<unsigned char> taken;
        BackgroundFeed feed([&](const unsigned char* data, std::size_t size) {
            if (slow)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            taken.insert(taken.end(), data, data + size);
        });
        for (std::size_t at = 0, chunk = 1; at < sent.size(); at += chunk, chunk = chunk * 3 % 70001 + 1)
            feed.add(sent.data() + at, std::min(chunk, sent.size() - at));
        feed.finish();
        EXPECT_EQ(taken, sent) << (slow ? "slow" : "fast");
    }
}
