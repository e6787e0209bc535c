#include "mail_handover.h"

#include "mail_program_launch.h"
#include "mailto_uri.h"

#include <QScopedValueRollback>
#include <QStandardPaths>

using namespace std::chrono_literals;

int handOverMail(const MailtoMessage &message, bool *starting)
{
    if (starting)
        *starting = false;
    // The user's input is dropped while a hand-over waits, so only a timer or
    // the like could ask for a second one meanwhile: that one is refused.
    static bool waiting = false;
    if (waiting)
        return 1;
    // Nothing is started for an address too long to pass.
    if (!canHandOver(message))
        return 1;

    // xdg-email is the desktop's way to the mail program the reader chose.
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (xdgEmail.isEmpty())
        return 1;

    const QScopedValueRollback busy(waiting, true);
    // The message goes as one ready mailto: address. xdg-email's --subject and
    // --body would encode the text themselves and garble it: backslash
    // sequences are interpreted, CR LF arrives with its CR doubled, trailing
    // line breaks are lost.
    // A mail program that is not running yet keeps xdg-email waiting while its
    // composer is open; after two seconds the message counts as handed over.
    return launchMailProgram(xdgEmail, {mailtoUri(message)}, 2s, starting);
}
