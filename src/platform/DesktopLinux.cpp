#include "platform/Desktop.h"
#include "platform/SettingsFormat.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
// GLib uses "signals" as a field name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace platform {
namespace {

// The two template types a presentation application has to open.
constexpr const char* TemplateTypes[] = {
    "application/vnd.ms-powerpoint",
    "application/vnd.openxmlformats-officedocument.presentationml.template",
};

template <typename T> struct GObjectPtr {
    T* p = nullptr;
    ~GObjectPtr() {
        if (p)
            g_object_unref(p);
    }
};

QString takeError(GError* error) {
    const QString text = error ? QString::fromUtf8(error->message)
                               : QStringLiteral("No application is registered for this file type");
    if (error)
        g_error_free(error);
    return text;
}

bool canStart(GAppInfo* app) {
    const char* executable = g_app_info_get_executable(app);
    if (!executable || !*executable)
        return false;
    gchar* found = g_find_program_in_path(executable);
    const bool ok = found != nullptr;
    g_free(found);
    return ok;
}

class LinuxDesktop final : public Desktop {
public:
    QString openFile(const QString& path, QWidget*) override {
        const QByteArray encoded = QFile::encodeName(path);
        // The type comes from the name and the first bytes, as the file manager would see it.
        QFile file(path);
        QByteArray head;
        if (file.open(QIODevice::ReadOnly))
            head = file.read(4096);
        gboolean uncertain = FALSE;
        gchar* type = g_content_type_guess(encoded.constData(),
                                           reinterpret_cast<const guchar*>(head.constData()),
                                           static_cast<gsize>(head.size()), &uncertain);
        GObjectPtr<GAppInfo> app{g_app_info_get_default_for_type(type, FALSE)};
        g_free(type);
        if (!app.p)
            return takeError(nullptr);
        GObjectPtr<GFile> gfile{g_file_new_for_path(encoded.constData())};
        GList files{gfile.p, nullptr, nullptr};
        GError* error = nullptr;
        if (!g_app_info_launch(app.p, &files, nullptr, &error))
            return takeError(error);
        return {};
    }

    QString openUrl(const QUrl& url) override {
        GError* error = nullptr;
        const QByteArray uri = url.toEncoded();
        if (!g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error))
            return takeError(error);
        return {};
    }

    bool presentationApplicationAvailable() override {
        for (const char* type : TemplateTypes) {
            GObjectPtr<GAppInfo> app{g_app_info_get_default_for_type(type, FALSE)};
            if (!app.p || !canStart(app.p))
                return false;
        }
        return true;
    }

    std::optional<QString> desktopFolder() override {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            return std::nullopt;
        return QDir::toNativeSeparators(QDir::cleanPath(folder));
    }
};

} // namespace

std::unique_ptr<Desktop> makeSystemDesktop() {
    return std::make_unique<LinuxDesktop>();
}

QSettings::Format settingsFormat() {
    return QSettings::IniFormat;
}

} // namespace platform
