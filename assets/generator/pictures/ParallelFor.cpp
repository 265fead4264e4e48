/*
 * Deals out the indexes through one atomic counter shared by the calling thread and its helpers,
 * so a slow job holds up only the thread that runs it.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pictures {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(hardware, count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    // Declared after the counter and the lambda, so the threads are joined before either goes
    // away.
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    if (workers > 0) work();
}

}  // namespace pictures
