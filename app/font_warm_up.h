#pragma once

#include <QStringList>
#include <future>

// Prepares the fonts on another core while the program starts. Finding the
// installed fonts is the slowest step of the first text measurement: first
// fontconfig reads its configuration, which needs no application object and
// so goes on while that object connects to the display (and then asks
// whether the layout's family is met, see layout_fonts.h); then Qt's font
// database fills and looks up the substitutes of the families the windows
// name, while the windows' other work goes on. Whatever is under way when
// the object ends is waited for.
class FontWarmUp {
public:
    FontWarmUp();  // starts reading the font configuration
    ~FontWarmUp();

    // Waits until the configuration is read.
    void awaitConfiguration();
    // Once it is: true when no installed font has the layout's metrics.
    bool layoutFamilyMissing() const { return layoutFamilyMissing_; }
    // With the application object made: fills the font database and finds
    // what stands in for each family (for Latin and for Cyrillic text).
    void fillDatabase(const QStringList &families);
    // Waits until the database is filled.
    void awaitDatabase();

private:
    std::future<bool> configuration_;
    bool layoutFamilyMissing_ = false;
    std::future<void> filling_;
};
