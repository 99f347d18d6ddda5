/*
 * Prints one line for a captured exception, rethrowing it to find its type.
 */
#include "desktop/Faults.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>

namespace desktop {

void tellFault(const std::exception_ptr& fault) {
    try {
        // Null when std::terminate was called with no exception in flight.
        if (fault) std::rethrow_exception(fault);
        std::cerr << "kivo: stopped\n";
    } catch (const std::bad_alloc&) {
        std::cerr << "kivo: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "kivo: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "kivo: stopped by an unknown fault\n";
    }
}

void stopOnFault() {
    tellFault(std::current_exception());
    // Skips static destructors and exit handlers, as other threads may still be running.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace desktop
