#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace lab {

/// Has `task(index, place)` fill each of `count` places of `size` bytes at `results`.
void runTasks(int count, int workers, void* results, std::size_t size,
              const std::function<void(int, void*)>& task);

/// The results of `task(0)` to `task(count - 1)`. The engine allows one search and has one source of chance
/// to a process, so several workers are processes: a task leaves nothing behind but its result.
template <class Task, class Result = std::invoke_result_t<Task, int>>
std::vector<Result> mapTasks(int count, int workers, Task task) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(count);
    runTasks(count, workers, results.data(), sizeof(Result), [&](int index, void* place) {
        const Result result = task(index);
        std::memcpy(place, &result, sizeof result);
    });
    return results;
}

}  // namespace lab
