// Every control that reacts to the pointer has a name a screen reader can
// announce: its own, its hint or its caption.
#include "form1_fixture.h"
#include "form1_layout.h"
#include "form3_texts.h"
#include "group_data.h"
#include "picture_words.h"
#include "radio_group_control.h"

#include <QAccessible>
#include <QRadioButton>
#include <QtGlobal>

namespace {

QString spokenName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The reacting controls of one window that a screen reader could not name.
QStringList unnamed(const ControlsReader &controls)
{
    QStringList missing;
    for (const QString &name : controls.names()) {
        if (controls.reactsToPointer(name) && spokenName(controls.widget(name)).trimmed().isEmpty())
            missing << name;
    }
    return missing;
}

// The object names of everything a screen reader meets below the interface.
QStringList treeNames(QAccessibleInterface *node)
{
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        if (child->object())
            names << child->object()->objectName();
        names << treeNames(child);
    }
    return names;
}

QAccessibleInterface *menuList(Form1Fixture &f)
{
    return QAccessible::queryAccessibleInterface(f.form1->findChild<QWidget *>(QStringLiteral("Menu")));
}

// What the window shows once the topic is chosen: it is the current one,
// marked in the list, and the heading names it.
void checkShown(Form1Fixture &f, TopicNumber topic)
{
    QCOMPARE(f.state().CurrentTopic, topic);
    COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
    QAccessibleInterface *list = menuList(f);
    for (int i = 0; i < list->childCount(); ++i)
        QCOMPARE(bool(list->child(i)->state().selected), i == topic - TopicTable::First);
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyReactingControlIsNamed()
    {
        Form1Fixture f;
        QCOMPARE(unnamed(f.c()), QStringList());
        QCOMPARE(unnamed(controlsOf(f.form2)), QStringList());
        QCOMPARE(unnamed(controlsOf(f.form3)), QStringList());
        QCOMPARE(unnamed(controlsOf(f.form4)), QStringList());
    }

    void menuBarsAreNamedAfterTheirTopics()
    {
        Form1Fixture f;
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            QCOMPARE(spokenName(f.w(TopicTable::barName(topic))), TopicTable::title(topic));
            QCOMPARE(spokenName(f.w(TopicTable::captionName(topic))), TopicTable::menuCaption(topic).trimmed());
        }
    }

    // A resting header icon is spoken of as its lit one, which takes its place under the pointer.
    void headerIconsAtRestAreNamedAsLit()
    {
        Form1Fixture f;
        for (const auto &[rest, lit] : {std::pair{"Image2", "Image3"}, {"Image6", "Image7"}, {"Image8", "Image23"}}) {
            QVERIFY(!spokenName(f.w(rest)).isEmpty());
            QCOMPARE(spokenName(f.w(rest)), spokenName(f.w(lit)));
        }
    }

    // The sender dialog's recipient is heard as the address it shows, not as
    // its hint, which describes it; the same as the address changes.
    void recipientIsNamedByTheAddressShown()
    {
        Form1Fixture f;
        const ControlsReader controls = controlsOf(f.form3);
        for (const QString &address : {QStringLiteral("asb@example.org"), QStringLiteral("иван@почта.рф")}) {
            controls.setCaption("Label5", address);
            QAccessibleInterface *recipient = QAccessible::queryAccessibleInterface(controls.widget("Label5"));
            QVERIFY(recipient);
            QCOMPARE(recipient->text(QAccessible::Name), address);
            QCOMPARE(recipient->text(QAccessible::Description), Form3Texts::RecipientHint.trimmed());
        }
    }

    // Each contact's buttons tell whose they are.
    void contactButtonsNameTheirPerson()
    {
        Form1Fixture f;
        for (int i = 0; i < ContactCount; ++i) {
            for (const QString &button : {contactMailButton(i), contactSiteButton(i)}) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f.w(button));
                QVERIFY(accessible);
                QCOMPARE(accessible->text(QAccessible::Description), Contacts[i].name);
            }
        }
    }

    // The main window is a frame, and its pictures that only adorn it are not
    // in its tree; the menu, the captions, the heading, the icons' stops and
    // the aims picture are.
    void decorativePicturesAreLeftOut()
    {
        Form1Fixture f;
        f.c().buildAll();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form1.get());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        const QStringList met = treeNames(window);
        QStringList decorative = {"Image1", "Image2", "Image3", "Image5", "Image6", "Image7",
                                  "Image8", "Image9", "Image10", "Image23"};
        QStringList kept = {"Menu", "Label0", "Label14", "Image4", "SpeedButton14", "ContactsIcon",
                            "HistoryIcon", "ExitIcon", "Memo1", "Panel2", "Image24", "Panel1"};
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            decorative << TopicTable::barName(topic);
            kept << TopicTable::captionName(topic);
        }
        for (const QString &name : decorative)
            QVERIFY2(!met.contains(name), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(met.contains(name), qPrintable(name));
        // Every child the window lists is found again at its place.
        for (int i = 0; i < window->childCount(); ++i)
            QCOMPARE(window->indexOfChild(window->child(i)), i);
    }

    // An assistive tool can show any topic by its item's one action, as
    // Enter on it would, whatever topic the menu stands on.
    void menuItemsShowTheirTopicByTheirAction()
    {
        Form1Fixture f;
        QAccessibleInterface *list = menuList(f);
        QVERIFY(list);
        for (TopicNumber topic : {TopicNumber(2), TopicNumber(7), TopicTable::Last, TopicTable::First, TopicNumber(11)}) {
            QAccessibleInterface *item = list->child(topic - TopicTable::First);
            QVERIFY(item);
            QAccessibleActionInterface *action = item->actionInterface();
            QVERIFY(action);
            QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            QCOMPARE(action->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Показать"));
            action->doAction(QAccessibleActionInterface::pressAction());
            checkShown(f, topic);
        }
        QCOMPARE(f.services.errorBoxes, QStringList());
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The list's selection is the topic on display, and selecting an item shows its topic.
    void menuSelectionShowsTheTopic()
    {
        Form1Fixture f;
        QAccessibleInterface *list = menuList(f);
        QAccessibleSelectionInterface *selection = list->selectionInterface();
        QVERIFY(selection);
        for (TopicNumber topic : {TopicNumber(3), TopicTable::Last, TopicTable::First}) {
            QVERIFY(selection->select(list->child(topic - TopicTable::First)));
            checkShown(f, topic);
            QCOMPARE(selection->selectedItemCount(), 1);
            QCOMPARE(selection->selectedItems(), QList{list->child(topic - TopicTable::First)});
            QVERIFY(!selection->clear());
        }
    }
#endif

    // The pictures that tell in words are described by those words, a line
    // each: the aims' five rows, the history's years with their lines.
    void wordPicturesAreDescribedByTheirWords()
    {
        Form1Fixture f;
        QAccessibleInterface *aims = QAccessible::queryAccessibleInterface(f.w("Image4"));
        const QStringList aimLines = aims->text(QAccessible::Description).split(QLatin1Char('\n'));
        QCOMPARE(aimLines, QStringList(PictureWords::Aims.begin(), PictureWords::Aims.end()));
        QCOMPARE(aimLines.size(), 5);
        QCOMPARE(aims->text(QAccessible::Name), TopicTable::title(1));

        QAccessibleInterface *history = QAccessible::queryAccessibleInterface(controlsOf(f.form2).widget("Image2"));
        const QStringList historyLines = history->text(QAccessible::Description).split(QLatin1Char('\n'));
        QCOMPARE(historyLines.size(), int(PictureWords::History.size()));
        for (size_t i = 0; i < PictureWords::History.size(); ++i) {
            QCOMPARE(historyLines[int(i)], PictureWords::History[i].year + QStringLiteral(": ")
                                                + PictureWords::History[i].caption);
        }
        QCOMPARE(historyLines.first(), QStringLiteral("2016: Первый субботник на берегу Ливоры"));
    }

    // A picture that tells in words is a stop of the keyboard's round, a
    // picture to a screen reader, its words its text, a line a row over the
    // picture; a picture that tells nothing is neither.
    void wordPicturesAreStopsWithTheirWordsAsText()
    {
        Form1Fixture f;
        QWidget *picture = f.w("Image4");
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *aims = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(aims->role(), QAccessible::Graphic);
        QAccessibleTextInterface *text = aims->textInterface();
        QVERIFY(text);
        const QString words = QStringLiteral("Беречь природу родного края\nСохранять память и историю\n"
                                             "Возрождать народные ремёсла\nПомогать молодёжи найти себя\n"
                                             "Объединять неравнодушных людей");
        QCOMPARE(text->characterCount(), int(words.size()));
        QCOMPARE(text->text(0, text->characterCount()), words);
        // The third row's first letter lies in the third fifth of the picture.
        const int third = int(words.indexOf(QStringLiteral("Возрождать")));
        const QRect letter = text->characterRect(third);
        const QRect area = aims->rect();
        QVERIFY2(letter.top() >= area.top() + area.height() * 2 / 5 - 1 && letter.bottom() <= area.top() + area.height() * 3 / 5,
                 qPrintable(QStringLiteral("%1 in %2").arg(letter.top()).arg(area.height())));
        QCOMPARE(letter.left(), area.left());
        QCOMPARE(text->offsetAtPoint(letter.center()), third);
        QCOMPARE(text->offsetAtPoint(area.topLeft() - QPoint(5, 5)), -1);

        QWidget *backdrop = f.w("Image1");
        QVERIFY(!(backdrop->focusPolicy() & Qt::TabFocus));
        QVERIFY(!QAccessible::queryAccessibleInterface(backdrop)->textInterface());
    }

    // The main window is the brochure to a screen reader, under its own name,
    // and tells whose it is, its menu and the topic shown; the desktop keeps
    // the program's title.
    void mainWindowIsNamedAsTheBrochure()
    {
        Form1Fixture f;
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form1.get());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Ливорада"));
        QCOMPARE(f.form1->windowTitle(), QStringLiteral("Livorada"));
        const QString described = window->text(QAccessible::Description);
        for (const QString &part : {QStringLiteral("Инициативная группа \"Тарвелия\""),
                                    QStringLiteral("Основное меню из двенадцати тем"), QStringLiteral("Tab"),
                                    QStringLiteral("Открыта тема: ") + TopicTable::title(1)})
            QVERIFY2(described.contains(part), qPrintable(described));
        f.clickOn(TopicTable::captionName(3));
        QVERIFY2(window->text(QAccessible::Description).endsWith(QStringLiteral("Открыта тема: ") + TopicTable::title(3) + u'.'),
                 qPrintable(window->text(QAccessible::Description)));
    }

    void documentItemsAreNamedByTheirTitles()
    {
        Form1Fixture f;
        auto *group = controlsOf(f.form4).get<RadioGroupControl>("RadioGroup1");
        QCOMPARE(spokenName(group), QStringLiteral("Список тем"));
        for (int i = 0; group->item(i); ++i)
            QCOMPARE(spokenName(group->item(i)), group->item(i)->text());
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"
