#include "file_picker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QWindow>

namespace {

// Qt's file dialog stores its state in QtProject.conf when it is destroyed, and
// the program writes no files. So one dialog, belonging to no window (an owner
// would destroy it with itself), is made on first use and never destroyed; the
// pointer keeps it reachable for leak checkers.
QFileDialog *openDialog = nullptr;

QFileDialog *theOpenDialog()
{
    if (!openDialog) {
        openDialog = new QFileDialog;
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
    // The list of completions for a typed name is a window of its own, which
    // the dialog's hiding leaves over the main window, eating the next click.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        completer->popup()->hide();
    if (result != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(chosen.first()).absoluteFilePath();
}
