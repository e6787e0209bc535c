// Each window's layout table is its glossary: every control's row says in
// plain words what the control is, so a reader of the table and a failure
// message name it by its role.
#include "form1_fixture.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The controls of a window whose role is missing or not written as a short
// name, a colon and what the control is ("hover bar: the yellow bar ...").
QStringList withoutRole(const QString &window, const ControlsReader &controls)
{
    static const QRegularExpression role(QStringLiteral("^[a-z][a-z0-9 '-]*: \\S.*$"));
    QStringList missing;
    for (const QString &name : controls.names()) {
        const QString written = QString::fromUtf8(controls.control(name).spec().role);
        if (!role.match(written).hasMatch())
            missing << window + u' ' + name + QStringLiteral(": \"") + written + u'"';
    }
    return missing;
}

// The names a window's table gives more than one control.
QStringList repeatedNames(const QString &window, const ControlsReader &controls)
{
    QStringList repeated;
    QSet<QString> seen;
    for (const QString &name : controls.names()) {
        if (seen.contains(name))
            repeated << window + u' ' + name;
        seen.insert(name);
    }
    return repeated;
}

}  // namespace

class GlossaryTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsRole()
    {
        Form1Fixture f;
        const QStringList missing = withoutRole(QStringLiteral("Form1"), f.c())
                                    + withoutRole(QStringLiteral("Form2"), controlsOf(f.form2))
                                    + withoutRole(QStringLiteral("Form3"), controlsOf(f.form3))
                                    + withoutRole(QStringLiteral("Form4"), controlsOf(f.form4));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no role written as the glossary's: ")
                                               + missing.join(QStringLiteral("; "))));
    }

    // A name is one control's in its window: a lookup by it can find no
    // other. (A table with a name twice stops the window's building; this
    // reads the names as the four tables give them.)
    void everyNameIsOneControls()
    {
        Form1Fixture f;
        const QStringList repeated = repeatedNames(QStringLiteral("Form1"), f.c())
                                     + repeatedNames(QStringLiteral("Form2"), controlsOf(f.form2))
                                     + repeatedNames(QStringLiteral("Form3"), controlsOf(f.form3))
                                     + repeatedNames(QStringLiteral("Form4"), controlsOf(f.form4));
        QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("named twice: ") + repeated.join(QStringLiteral("; "))));
    }

    // A failure names the control by the short name of its role.
    void controlNamedByItsRole_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("named");
        QTest::newRow("hover bar") << "Image9" << "hover bar Image9";
        QTest::newRow("selection bar") << "Image10" << "selection bar Image10";
        QTest::newRow("heading") << "Label13" << "heading Label13";
        QTest::newRow("a topic's bar") << "Image14" << "topic bar Image14";
        QTest::newRow("a contact's site button") << "SpeedButton5" << "contact site button SpeedButton5";
    }
    void controlNamedByItsRole()
    {
        QFETCH(QString, control);
        QFETCH(QString, named);
        Form1Fixture f;
        QCOMPARE(f.c().named(control), named);
    }
};

QTEST_MAIN(GlossaryTest)
#include "tst_glossary.moc"
