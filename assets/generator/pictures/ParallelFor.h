// Runs a job for every index in [0, count) on a small pool of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace pictures {

// Uses up to hardware_concurrency threads (at least one, never more than jobs) and
// returns once every job has run.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace pictures
