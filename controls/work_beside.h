#pragma once

#include <future>
#include <system_error>
#include <utility>

// Work the program begins ahead, on another core, while it goes on with its
// start. Where the system makes no more threads (a low address-space limit, a
// process limit reached), the work is left instead to the thread that awaits
// its result, which then does it: slower, but the program works.
namespace WorkBeside {

// Whether threads are scarce: a thread could not be made when first asked,
// or the address space is too small to count on more. Asked first (from
// main) before any other thread is made.
bool threadsScarce();

template <typename Work>
auto start(Work &&work) -> std::future<decltype(work())>
{
    if (!threadsScarce()) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error &) {
            // No thread to be had: done by the thread that waits for it.
        }
    }
    return std::async(std::launch::deferred, std::forward<Work>(work));
}

}  // namespace WorkBeside
