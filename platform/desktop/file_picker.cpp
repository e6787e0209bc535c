#include "file_picker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QWindow>

namespace {

// Closes the dialog's own popups before the dialog itself, however it is
// closed (Return in the list of completions or in the name field, a button,
// Escape, the window manager). A list of completions still open when the
// dialog goes makes Qt refuse the main window its activation, and the keyboard
// then reaches no window at all.
class FilePickerDialog : public QFileDialog {
public:
    void done(int result) override
    {
        for (QCompleter *completer : findChildren<QCompleter *>())
            completer->popup()->hide();
        QFileDialog::done(result);
    }
};

// Qt's file dialog stores its state in QtProject.conf when it is destroyed, and
// the program writes no files. So one dialog, belonging to no window (an owner
// would destroy it with itself), is made on first use and never destroyed; the
// pointer keeps it reachable for leak checkers.
QFileDialog *openDialog = nullptr;

QFileDialog *theOpenDialog()
{
    if (!openDialog) {
        openDialog = new FilePickerDialog;
        // A desktop's own dialog would write lists of recently used files.
        openDialog->setOption(QFileDialog::DontUseNativeDialog);
        openDialog->setFileMode(QFileDialog::ExistingFile);
        openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    return openDialog;
}

}  // namespace

std::optional<QString> pickExistingFile(QWidget *owner)
{
    QFileDialog *dialog = theOpenDialog();
    // The owner's window is only the transient parent: modality and placement
    // follow it, lifetime does not.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    const int result = dialog->exec();
    // Without a window manager, or with one that gives the focus to no window
    // when a dialog goes, nothing would hand the keyboard back: the owner's
    // window asks for it, and its focus comes back where it was.
    if (owner)
        owner->window()->activateWindow();
    if (result != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(chosen.first()).absoluteFilePath();
}
