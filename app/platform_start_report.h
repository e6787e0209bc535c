#pragma once

// While it lives, Qt's fatal message that no platform plugin could start (the
// one named by QT_QPA_PLATFORM is missing, or finds no desktop of its kind)
// ends the program with a sentence on standard error and exit status 1, as a
// missing display does, in place of Qt's abort. Other messages go on as before.
// Made just before the application object, ended just after it.
class PlatformStartReport {
public:
    // The same end for a platform that started with no screen to show on.
    [[noreturn]] static void fail();

    PlatformStartReport();
    ~PlatformStartReport();
    PlatformStartReport(const PlatformStartReport &) = delete;
    PlatformStartReport &operator=(const PlatformStartReport &) = delete;
};
