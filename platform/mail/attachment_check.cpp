#include "attachment_check.h"

#include "file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool attachmentReadable(const MailtoMessage &message)
{
    if (!message.attachment)
        return true;
    // Without blocking: a named pipe would wait for a writer. What counts is
    // the file actually opened, not what its name pointed at a moment before.
    const int descriptor = openFileName(*message.attachment, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    ::close(descriptor);
    return regular;
}
