#include "shell_open.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gio/gio.h>

#include <memory>
#include <optional>

namespace {

template<typename T>
struct GObjectDeleter {
    void operator()(T *object) const { g_object_unref(object); }
};
template<typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct GFreeDeleter {
    void operator()(char *text) const { g_free(text); }
};
using GString = std::unique_ptr<char, GFreeDeleter>;

// The local file a target names, if it names one: a path, or a file: URI.
std::optional<QString> localPathOf(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target;
    const QByteArray utf8 = target.toUtf8();
    const GString scheme(g_uri_parse_scheme(utf8.constData()));
    if (!scheme)
        return QFileInfo(QDir::current(), target).absoluteFilePath();
    if (g_ascii_strcasecmp(scheme.get(), "file") != 0)
        return std::nullopt;
    const GObjectPtr<GFile> file(g_file_new_for_uri(utf8.constData()));
    const GString path(g_file_get_path(file.get()));
    if (!path)
        return std::nullopt;
    return QFile::decodeName(path.get());
}

QByteArray fileUriOf(const QString &path)
{
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    const GString uri(g_file_get_uri(file.get()));
    return QByteArray(uri.get());
}

}  // namespace

int openWithDesktopHandler(const QString &target)
{
    // Taken as a relative path, an empty target would open the current folder.
    if (target.isEmpty())
        return shellOpenFileNotFound;
    QByteArray uri;
    if (const std::optional<QString> path = localPathOf(target)) {
        if (!QFileInfo::exists(*path))
            return shellOpenFileNotFound;
        uri = fileUriOf(*path);
    } else {
        uri = target.toUtf8();
    }

    // GIO hands a %u handler the URI and a %f handler the file's path, each
    // quoted and split again as one argument, so odd characters arrive as given.
    // It starts the handler detached and does not wait for it.
    GError *error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error))
        return shellOpenAccepted;
    const bool missing = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
    g_error_free(error);
    return missing ? shellOpenFileNotFound : shellOpenNoHandler;
}
