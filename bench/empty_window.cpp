// The yardstick for the start-up figures: a Qt program that shows nothing but
// a frameless window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(882, 451);
    window.show();
    return application.exec();
}
