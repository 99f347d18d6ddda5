#pragma once

#include <exception>

namespace desktop {

/// Says in one line on the standard error what stopped the game.
void tellFault(const std::exception_ptr& fault);

/// For std::set_terminate: an exception that leaves a thread says its line too, and the game ends with
/// failure.
[[noreturn]] void stopOnFault();

}  // namespace desktop
