#include "folder/Settings.h"

#include "platform/SettingsFormat.h"
#include <QLoggingCategory>
#include <QSettings>

Q_LOGGING_CATEGORY(lcSettings, "quorvane.settings")

namespace {
QSettings open(const QString& application, const QString& section) {
    return QSettings(platform::settingsFormat(), QSettings::UserScope, application, section);
}
} // namespace

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue) {
    const QString value = open(application, section).value(key).toString();
    return value.isEmpty() ? defaultValue : value;
}

void writeSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
    QSettings settings = open(application, section);
    // Already on disk as it is (a start-up that restores the field): storing it again would only
    // cost two disk flushes.
    if (settings.status() == QSettings::NoError && settings.contains(key) &&
        settings.value(key).toString() == value)
        return;
    settings.setValue(key, value);
    settings.sync();
    // Only AccessError means the value did not reach the disk. FormatError comes from reading a
    // damaged file, which this write has just replaced with a good one.
    if (settings.status() == QSettings::AccessError) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            qCWarning(lcSettings, "cannot store settings in %s; changes are kept for this run only",
                      qUtf8Printable(settings.fileName()));
        }
    }
}

QString settingsFilePath(const QString& application, const QString& section) {
    return open(application, section).fileName();
}
