#include "font_warm_up.h"

#include "font_configuration.h"
#include "layout_fonts.h"
#include "work_beside.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

FontWarmUp::FontWarmUp()
    : configuration_(WorkBeside::start([] {
          readFontConfiguration();
          return ::layoutFamilyMissing();
      }))
{
}

FontWarmUp::~FontWarmUp()
{
    awaitConfiguration();
    awaitDatabase();
}

void FontWarmUp::awaitConfiguration()
{
    if (configuration_.valid())
        layoutFamilyMissing_ = configuration_.get();
}

void FontWarmUp::fillDatabase(const QStringList &families)
{
    awaitConfiguration();
    // Done on the main thread, the filling would only come before Qt's own.
    if (WorkBeside::threadsScarce())
        return;
    filling_ = WorkBeside::start([families] {
        QFontDatabase::families();
        // A family that is not installed is looked up among all fonts once per
        // script; the result is kept for every thread. The font engines made
        // here stay with this thread.
        for (const QString &family : families) {
            const QFontMetrics metrics{QFont(family)};
            metrics.height();
            metrics.horizontalAdvance(QStringLiteral("Ж"));
        }
    });
}

void FontWarmUp::awaitDatabase()
{
    if (filling_.valid())
        filling_.get();
}
