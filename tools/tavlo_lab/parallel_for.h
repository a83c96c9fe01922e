#pragma once

#include <functional>

// Runs work(item, worker) for every item from 0 to count - 1 on `threads` threads (at most one
// per item), each thread taking the next item not yet taken; workers are numbered from 0, so the
// work can keep per-thread state in a vector. Returns when all are done. The first exception
// thrown stops the handing out of items and is thrown again here once the threads have ended.
void ParallelFor(int count, int threads, const std::function<void(int item, int worker)>& work);
