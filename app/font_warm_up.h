#pragma once

#include <future>

// Fills Qt's font database on another core. Finding the installed fonts is
// the slowest step of the first text measurement, and the main window
// measures its first caption only a few milliseconds after the application
// object exists; the windows' other work goes on meanwhile. Waits for the
// filling when it ends.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

private:
    std::future<void> filling_;
};
