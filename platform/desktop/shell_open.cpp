#include "shell_open.h"

#include "file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <gio/gio.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <optional>

namespace {

// GIO is loaded at the first hand-over, not linked: linked, it and the
// libraries it needs would be loaded and set up at every start, for
// something a reader may never do. GLib itself is loaded anyway.
struct Gio {
    decltype(&g_file_new_for_uri) fileNewForUri = nullptr;
    decltype(&g_file_new_for_path) fileNewForPath = nullptr;
    decltype(&g_file_get_path) fileGetPath = nullptr;
    decltype(&g_file_get_uri) fileGetUri = nullptr;
    decltype(&g_app_info_launch_default_for_uri) launchDefaultForUri = nullptr;
    decltype(&g_io_error_quark) ioErrorQuark = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    // The functions, or none if GIO cannot be loaded.
    static const Gio *get()
    {
        static const std::optional<Gio> gio = load();
        return gio ? &*gio : nullptr;
    }

private:
    static std::optional<Gio> load()
    {
        QLibrary library(QStringLiteral("gio-2.0"), 0);  // stays loaded
        Gio gio;
        const auto resolve = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        if (resolve(gio.fileNewForUri, "g_file_new_for_uri") && resolve(gio.fileNewForPath, "g_file_new_for_path")
            && resolve(gio.fileGetPath, "g_file_get_path") && resolve(gio.fileGetUri, "g_file_get_uri")
            && resolve(gio.launchDefaultForUri, "g_app_info_launch_default_for_uri")
            && resolve(gio.ioErrorQuark, "g_io_error_quark") && resolve(gio.objectUnref, "g_object_unref"))
            return gio;
        return std::nullopt;
    }
};

struct GFileDeleter {
    void operator()(GFile *file) const { Gio::get()->objectUnref(file); }
};
using GFilePtr = std::unique_ptr<GFile, GFileDeleter>;

struct GFreeDeleter {
    void operator()(char *text) const { g_free(text); }
};
using GString = std::unique_ptr<char, GFreeDeleter>;

// The local file a target names, if it names one: a path, or a file: URI.
std::optional<QString> localPathOf(const Gio &gio, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target;
    const QByteArray utf8 = target.toUtf8();
    const GString scheme(g_uri_parse_scheme(utf8.constData()));
    if (!scheme)
        return QFileInfo(QDir::current(), target).absoluteFilePath();
    if (g_ascii_strcasecmp(scheme.get(), "file") != 0)
        return std::nullopt;
    const GFilePtr file(gio.fileNewForUri(utf8.constData()));
    const GString path(gio.fileGetPath(file.get()));
    if (!path)
        return std::nullopt;
    return fileNameFromBytes(path.get());
}

// Whether the kept name leads to a file, whatever its bytes.
bool fileExists(const QString &path)
{
    const int file = openFileName(path, O_PATH);
    if (file >= 0)
        ::close(file);
    return file >= 0;
}

QByteArray fileUriOf(const Gio &gio, const QString &path)
{
    const GFilePtr file(gio.fileNewForPath(fileNameBytes(path).constData()));
    const GString uri(gio.fileGetUri(file.get()));
    return QByteArray(uri.get());
}

}  // namespace

int openWithDesktopHandler(const QString &target)
{
    // Taken as a relative path, an empty target would open the current folder.
    if (target.isEmpty())
        return shellOpenFileNotFound;
    const Gio *gio = Gio::get();
    if (!gio)
        return shellOpenNoHandler;
    QByteArray uri;
    if (const std::optional<QString> path = localPathOf(*gio, target)) {
        if (!fileExists(*path))
            return shellOpenFileNotFound;
        uri = fileUriOf(*gio, *path);
    } else {
        uri = target.toUtf8();
    }

    // GIO hands a %u handler the URI and a %f handler the file's path, each
    // quoted and split again as one argument, so odd characters arrive as given.
    // It starts the handler detached and does not wait for it.
    GError *error = nullptr;
    if (gio->launchDefaultForUri(uri.constData(), nullptr, &error))
        return shellOpenAccepted;
    const bool missing = g_error_matches(error, gio->ioErrorQuark(), G_IO_ERROR_NOT_FOUND);
    g_error_free(error);
    return missing ? shellOpenFileNotFound : shellOpenNoHandler;
}
