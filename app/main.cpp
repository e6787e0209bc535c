#include "application_title.h"
#include "application_window.h"
#include "desktop/qt_desktop_services.h"
#include "desktop/startup_notice.h"
#include "desktop_scale.h"
#include "display_check.h"
#include "double_size_pictures.h"
#include "file_names.h"
#include "first_frame.h"
#include "font_warm_up.h"
#include "form1_layout.h"
#include "form_controls.h"
#include "livorada_application.h"
#include "open_file_limit.h"
#include "painting_pool.h"
#include "picture_places.h"
#include "platform_start_report.h"
#include "program_file.h"
#include "program_icon.h"
#include "program_read_ahead.h"
#include "qt_translation.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "window_placement.h"
#include "work_beside.h"

#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <initializer_list>
#include <memory>

int main(int argc, char *argv[])
{
    readProgramAhead();
    // Every change to the environment is made here, before the first thread
    // of the program or of Qt starts: glibc's setenv may move the table of
    // variables while another thread reads it (fontconfig's getenv on the font
    // thread crashed so), and Qt reads the variables set here only when the
    // application object is made. The threads start after this block.
    fitOpenFileLimit();
    // Qt would take the launcher's name for this start out beside the font thread.
    const QByteArray startupId = takeStartupId();
    // Window positions, the window list and the system move need X11; on a
    // Wayland desktop the program runs through XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        if (const std::string problem = displayProblem(); !problem.empty()) {
            std::fprintf(stderr, "Livorada: %s; the program needs a graphical desktop.\n", problem.c_str());
            return 1;
        }
    }
    // The main window is the widest, the chooser the highest.
    fitScaleToScreen(PicturePlaces::MainWindow.expandedTo(PicturePlaces::ChooserWindow));
    // Where threads are scarce, Qt's own pool for painting large images (from
    // 6.8 on; older Qt paints in the global pool readied below) is left out:
    // its threads might not start, and the painting would wait for them.
    if (WorkBeside::threadsScarce() && !qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");

    if (!readyPaintingPool()) {
        std::fprintf(stderr, "Livorada: the system lets the program start no thread (a limit on its memory or on "
                             "processes); it cannot paint its windows.\n");
        return 1;
    }
    // Font work starts on another core at once; see FontWarmUp.
    FontWarmUp fonts;
    // So do the main window's large pictures.
    FormControls::preparePictures(form1Layout());
    // The desktop's scale as it is (125 %, 150 %, ...): rounded, 150 % would
    // make every window twice its size, and 125 % leave it at its smallest.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    auto platformStart = std::make_unique<PlatformStartReport>();
    LivoradaApplication application(argc, argv, fonts);
    platformStart.reset();
    endStartupNoticeAtFirstWindow(startupId);
    if (!QGuiApplication::primaryScreen())
        PlatformStartReport::fail();
    installQtRussianTranslation();
    const QString programFile = programFilePath();
    // The @2x pictures are looked for in the program's folder, whatever its name.
    if (!programFile.isEmpty()) {
        DoubleSizePictures::setFile(programFile.left(programFile.lastIndexOf(u'/') + 1)
                                    + QLatin1String(DoubleSizePictures::FileName));
    }
    // A file named in Windows-1251 gets the title a reader would read in it.
    const QString title = applicationTitle(shownFileName(programFile));
    QtDesktopServices services(title);
    application.setErrorReport(&services);
    services.beginStartTurn();
    QWindow applicationWindow;
    createApplicationWindow(applicationWindow, title);

    // Its single-instance test ends the turn; then it makes the other windows.
    TForm1 form1(services, title, programFile);
    services.endStartTurn();
    // A box from the main window's start (another copy is open) has no owner.
    services.setMainWindow(&form1);

    form1.move(firstPlace(form1.screen()->availableGeometry(), form1.size()));
    form1.show();
    // Once the main window is up, the windows get their icon and the windows
    // not shown yet their controls: doing that first would only delay the
    // first frame.
    afterFirstFrame(form1, [&] {
        application.setWindowIcon(programIcon());
        for (SecondaryWindow *window :
             std::initializer_list<SecondaryWindow *>{&form1.form2(), &form1.form3(), &form1.form4()})
            window->controls().buildAll();
    });
    return application.exec();
}
