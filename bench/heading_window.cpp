// The second yardstick for the start-up figures: the empty window with one
// heading in the brochure's font (Times New Roman, bold, 21 px, one line of
// Cyrillic), the floor for a Qt window that shows text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(882, 451);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    font.setBold(true);
    QLabel heading(QStringLiteral("Ливорада инициативной группы \"Тарвелия\""), &window);
    heading.setFont(font);
    heading.move(68, 8);
    window.show();
    return application.exec();
}
