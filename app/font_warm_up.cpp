#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

FontWarmUp::FontWarmUp()
    : filling_(std::async(std::launch::async, [] { QFontDatabase::families(); }))
{
}

FontWarmUp::~FontWarmUp()
{
    filling_.wait();
}
