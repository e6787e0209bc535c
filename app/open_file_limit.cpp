#include "open_file_limit.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/resource.h>

namespace {
// Many times what the program holds open at its busiest (the file dialog up).
constexpr rlim_t enoughForSharedImages = 256;
}  // namespace

void fitOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0 && getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
    }
    if (limit.rlim_cur < enoughForSharedImages)
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
