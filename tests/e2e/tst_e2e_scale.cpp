// The main window at the desktop's scales that are not whole (125, 150 and
// 175 %, asked for by Xft.dpi, QT_SCALE_FACTOR or QT_FONT_DPI) as at 100 %:
// every field (the topic text area, the message field and the join form's
// one-line fields) shows its frame's line on all four sides.
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"
#include "windows.h"

#include <QTest>

using namespace main_window;

namespace {

constexpr QSize MainSize{882, 451};
constexpr int TextTopic = 2;

struct Field {
    const char *name;
    QRect place;  // on the main window
};
const Field TopicText{"topic text", {184, 92, 681, 341}};
const QList<Field> JoinFields = {
    {"message field", {PanelOrigin + QPoint(16, 128), QSize(588, 105)}},
    {"name field", {PanelOrigin + QPoint(240, 16), QSize(364, 27)}},
    {"e-mail field", {PanelOrigin + QPoint(240, 48), QSize(364, 27)}},
    {"region field", {PanelOrigin + QPoint(240, 80), QSize(364, 27)}},
};

// A frame's line is a neutral grey, darker than the field's white ground
// and unlike the window's blues and the panel's colours.
bool isFrameLine(QColor c)
{
    return qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8 && c.red() < 200 && c.red() > 100;
}

// The sides of the field, on the screen, whose middle shows no frame line
// within a few device pixels of where the scaled edge falls: "" for none.
QString sidesWithoutLine(const QImage &shot, QPoint origin, double scale, const QRect &place)
{
    const QPointF middle = QPointF(place.center()) * scale;
    const double left = place.left() * scale, right = (place.right() + 1) * scale;
    const double top = place.top() * scale, bottom = (place.bottom() + 1) * scale;
    // From a pixel outside the edge to three inside: the text inside starts further in.
    const auto across = [&](double edge, int inward, bool horizontal) {
        for (int step = -1; step <= 3; ++step) {
            const int at = int(std::floor(edge)) + step * inward - (inward < 0 ? 1 : 0);
            const QPoint point = horizontal ? QPoint(at, int(middle.y())) : QPoint(int(middle.x()), at);
            if (isFrameLine(shot.pixelColor(origin + point)))
                return true;
        }
        return false;
    };
    QStringList missing;
    if (!across(left, 1, true))
        missing << "left";
    if (!across(right, -1, true))
        missing << "right";
    if (!across(top, 1, false))
        missing << "top";
    if (!across(bottom, -1, false))
        missing << "bottom";
    return missing.join(u',');
}

}  // namespace

class ScaleTest : public ProgramTest {
    Q_OBJECT

public:
    ScaleTest() : ProgramTest(Setting{}) {}

private:
    // Picks the topic by its caption, at the scale, and waits (bounded) until
    // the point of the window shows the colour.
    bool showTopic(double scale, int topic, QPoint shownAt, QColor colour) const
    {
        const QPoint origin = program->mainGeometry().topLeft();
        const QPoint caption = (QPointF(captionPoint(topic)) * scale).toPoint();
        movePointerForClick(origin + caption);
        program->click((QPointF(captionPoint(topic)) * scale).toPoint());
        return waitUntil([&] {
            return program->screen().pixelColor(origin + (QPointF(shownAt) * scale).toPoint()) == colour;
        }, 10000);
    }

private slots:
    void everyFieldFramedOnAllSides_data()
    {
        QTest::addColumn<QString>("xftDpi");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << "" << "" << "" << 1.0;
        QTest::newRow("Xft.dpi 120") << "120" << "" << "" << 1.25;
        QTest::newRow("Xft.dpi 144") << "144" << "" << "" << 1.5;
        QTest::newRow("Xft.dpi 168") << "168" << "" << "" << 1.75;
        QTest::newRow("QT_SCALE_FACTOR 1.25") << "" << "QT_SCALE_FACTOR" << "1.25" << 1.25;
        QTest::newRow("QT_SCALE_FACTOR 1.5") << "" << "QT_SCALE_FACTOR" << "1.5" << 1.5;
        QTest::newRow("QT_FONT_DPI 144") << "" << "QT_FONT_DPI" << "144" << 1.5;
    }
    void everyFieldFramedOnAllSides()
    {
        QFETCH(QString, xftDpi);
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(double, scale);
        QVERIFY(windows::setXftDpi(xftDpi));
        QProcessEnvironment environment = desktop->environment();
        if (!variable.isEmpty())
            environment.insert(variable, value);
        program = std::make_unique<ProgramSession>(environment);
        const QSize size(qRound(MainSize.width() * scale), qRound(MainSize.height() * scale));
        const bool started = program->start(size);
        windows::setXftDpi({});
        QVERIFY2(started, qPrintable(QStringLiteral("no main window of %1x%2").arg(size.width()).arg(size.height())));
        const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'-').remove(u'%');

        QVERIFY(showTopic(scale, TextTopic, TextArea, Qt::white));
        program->saveScreenshot("01-topic-text-" + tag);
        const QPoint origin = program->mainGeometry().topLeft();
        QStringList faults;
        const auto check = [&](const Field &field) {
            const QString missing = sidesWithoutLine(program->screen(), origin, scale, field.place);
            if (!missing.isEmpty())
                faults << QStringLiteral("%1 without its %2 line").arg(field.name, missing);
        };
        check(TopicText);

        QVERIFY(showTopic(scale, JoinTopic, PanelWhiteSpot, Qt::white));
        program->saveScreenshot("02-join-form-" + tag);
        for (const Field &field : JoinFields)
            check(field);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(ScaleTest)
#include "tst_e2e_scale.moc"
