/*
 * Builds screenshot names from the running test's function and data tag, turning each run of other
 * characters into a single dash, and deletes the artefacts folder with its contents.
 */
#include "artefacts.h"

#include "program_session.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

QString taggedName(const QString &prefix)
{
    QString name = prefix;
    if (const char *tag = QTest::currentDataTag())
        name += u'-' + QString::fromUtf8(tag);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9@_-]+"));
    return name.replace(unsafe, QStringLiteral("-"));
}

QString failureName()
{
    return taggedName(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction()));
}

void clearArtefacts()
{
    QDir(artefactsFolder()).removeRecursively();
}
