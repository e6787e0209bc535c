#include "mail/mail_handover.h"

// Built only while the mail library is missing: every hand-over fails.
int handOverMail(const MailMessage &)
{
    return 1;
}
