/*
 * Spreads numbered tasks over forked processes, which draw indices from a shared atomic counter
 * and write their results into shared memory. The parent waits for its children and then copies
 * the results to the caller's buffer. With one worker the same loop runs in the calling process,
 * without a fork.
 */
#include "lab/core/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace lab {
namespace {

/// Memory that a process shares with the children it forks.
class SharedMemory {
public:
    explicit SharedMemory(std::size_t size)
        : _size(size),
          _start(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        // mmap reports failure with MAP_FAILED, not null. Throwing here also keeps the destructor
        // from running on that value.
        if (_start == MAP_FAILED) throw std::bad_alloc();
    }
    ~SharedMemory() { munmap(_start, _size); }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    void* get() const { return _start; }

private:
    std::size_t _size;
    void* _start;
};

// The child ends without unwinding, since all that it would clean up is its parent's.
pid_t startWorker(const std::function<void()>& work) {
    // A failed fork returns -1, which goes back to the parent and is counted as a failure by
    // endsWell.
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kivo-lab: %s\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    // _Exit also leaves the stdio buffers copied by fork unflushed, so the parent's pending output
    // is not written twice.
    std::_Exit(EXIT_SUCCESS);
}

bool endsWell(pid_t child) {
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void runTasks(int count, int workers, void* results, std::size_t size,
              const std::function<void(int, void*)>& task) {
    // mmap refuses a length of 0.
    if (count == 0) return;
    const SharedMemory places(count * size);
    const SharedMemory counter(sizeof(std::atomic<int>));
    std::atomic<int>& next = *new (counter.get()) std::atomic<int>(0);
    const auto work = [&] {
        // Each index is handed out once. With a count of 3, a worker that draws 3 or more stops.
        for (int index = next++; index < count; index = next++) {
            task(index, static_cast<char*>(places.get()) + index * size);
        }
    };

    if (workers == 1) {
        work();
    } else {
        std::vector<pid_t> children(workers);
        for (pid_t& child : children) child = startWorker(work);
        bool succeeded = true;
        // The &= does not short-circuit, so every child is waited for even after one has failed.
        for (pid_t child : children) succeeded &= endsWell(child);
        if (!succeeded) throw std::runtime_error("a worker failed");
    }
    std::memcpy(results, places.get(), count * size);
}

}  // namespace lab
