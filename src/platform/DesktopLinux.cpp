#include "common/Failure.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <dlfcn.h>
// GLib uses "signals" as a field name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace platform {
namespace {

// GIO, loaded where it is first needed (the start-up probe's thread, an open) rather than with the
// program: its libraries would cost every start-up their loading before main. Only the types come
// from its headers; the functions are looked up here, under their own names. GLib itself (g_free
// and the like) is linked, as Qt loads it anyway.
struct Gio {
#define QUORVANE_GIO_FUNCTIONS(F)                                                                  \
    F(g_object_unref)                                                                              \
    F(g_app_info_get_default_for_type)                                                             \
    F(g_app_info_get_executable)                                                                   \
    F(g_app_info_get_name)                                                                         \
    F(g_app_info_launch)                                                                           \
    F(g_app_info_launch_default_for_uri)                                                           \
    F(g_file_new_for_path)                                                                         \
    F(g_content_type_guess)                                                                        \
    F(g_content_type_get_mime_type)
#define QUORVANE_GIO_MEMBER(name) decltype(&::name) name = nullptr;
    QUORVANE_GIO_FUNCTIONS(QUORVANE_GIO_MEMBER)
#undef QUORVANE_GIO_MEMBER
};

// Null when GIO cannot be loaded: then no application can be found or started. Safe to call from
// any thread; the library is loaded once and stays.
const Gio* gio() {
    static const std::optional<Gio> loaded = []() -> std::optional<Gio> {
        void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Gio functions;
        bool complete = true;
#define QUORVANE_GIO_RESOLVE(name)                                                                 \
    functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name));                 \
    complete = complete && functions.name;
        QUORVANE_GIO_FUNCTIONS(QUORVANE_GIO_RESOLVE)
#undef QUORVANE_GIO_RESOLVE
        if (!complete)
            return std::nullopt;
        return functions;
    }();
    return loaded ? &*loaded : nullptr;
}
#undef QUORVANE_GIO_FUNCTIONS

template <typename T> struct GObjectPtr {
    T* p = nullptr;
    ~GObjectPtr() {
        if (p)
            gio()->g_object_unref(p);
    }
};

QString takeError(GError* error) {
    const QString text = error ? QString::fromUtf8(error->message)
                               : QCoreApplication::translate(
                                     "platform", "No application is registered for this file type");
    if (error)
        g_error_free(error);
    return text;
}

bool canStart(GAppInfo* app) {
    const char* executable = gio()->g_app_info_get_executable(app);
    if (!executable || !*executable)
        return false;
    gchar* found = g_find_program_in_path(executable);
    const bool ok = found != nullptr;
    g_free(found);
    return ok;
}

std::optional<QString> standardFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return std::nullopt;
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

class LinuxDesktop final : public Desktop {
public:
    QString openFile(const QString& path, QWidget*) override {
        const QString shown = QDir::toNativeSeparators(path);
        if (const QString refused = reasonNotToOpen(path); !refused.isEmpty())
            return refused;
        const QString type = contentTypeForName(path);
        const Gio* g = gio();
        GObjectPtr<GAppInfo> app{
            g ? g->g_app_info_get_default_for_type(type.toUtf8().constData(), FALSE) : nullptr};
        if (!app.p)
            return QCoreApplication::translate("platform",
                                               "No application is registered to open %1 (type %2)")
                .arg(shown, type);
        const QString name = QString::fromUtf8(g->g_app_info_get_name(app.p));
        // GIO starts the program through a helper and reports success even when the program
        // itself is gone (uninstalled since start-up), so that is checked first.
        if (!canStart(app.p))
            return QCoreApplication::translate(
                       "platform", "%1 cannot be started to open %2: its program %3 is not found")
                .arg(name, shown, QString::fromUtf8(g->g_app_info_get_executable(app.p)));
        GObjectPtr<GFile> gfile{g->g_file_new_for_path(QFile::encodeName(path).constData())};
        GList files{gfile.p, nullptr, nullptr};
        GError* error = nullptr;
        if (!g->g_app_info_launch(app.p, &files, nullptr, &error))
            return QCoreApplication::translate("platform", "%1 could not be started to open %2: %3")
                .arg(name, shown, takeError(error));
        return {};
    }

    QString openUrl(const QUrl& url) override {
        GError* error = nullptr;
        const QByteArray uri = url.toEncoded();
        const Gio* g = gio();
        if (!g || !g->g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error))
            return takeError(error);
        return {};
    }

    bool presentationApplicationAvailable() override {
        const Gio* g = gio();
        if (!g)
            return false;
        for (const char* type : TemplateContentTypes) {
            GObjectPtr<GAppInfo> app{g->g_app_info_get_default_for_type(type, FALSE)};
            if (!app.p || !canStart(app.p))
                return false;
        }
        return true;
    }

    std::optional<QString> desktopFolder() override {
        return standardFolder(QStandardPaths::DesktopLocation);
    }
    std::optional<QString> documentsFolder() override {
        return standardFolder(QStandardPaths::DocumentsLocation);
    }
    std::optional<QString> homeFolder() override {
        return standardFolder(QStandardPaths::HomeLocation);
    }
};

} // namespace

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<LinuxDesktop>();
}

QString contentTypeForName(const QString& fileName) {
    if (const std::optional<QString> type = templateContentType(fileName))
        return *type;
    const Gio* g = gio();
    if (!g)
        return {};
    // No data: guessing from the bytes would read the file.
    gchar* type =
        g->g_content_type_guess(QFile::encodeName(fileName).constData(), nullptr, 0, nullptr);
    gchar* mime = type ? g->g_content_type_get_mime_type(type) : nullptr;
    const QString result = QString::fromUtf8(mime ? mime : type);
    g_free(mime);
    g_free(type);
    return result;
}

} // namespace platform
