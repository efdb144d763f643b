#include "folder/Settings.h"

#include "common/Failure.h"
#include "common/Texts.h"
#include "platform/SettingsFormat.h"
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QUrl>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace std::chrono_literals;

const QString Organisation = QStringLiteral(QUORVANE_VENDOR);
const QString OutputFolderKey = QStringLiteral("Output Folder");
const QString LastFolderKey = QStringLiteral("LastFolderDot");

bool keptInFile() {
    return platform::settingsFormat() == QSettings::IniFormat;
}

// The per-user folder QSettings keeps INI files in. Asked of a store that is never there: opening
// QSettings on the program's own name would already read the file, before it could be looked at.
QString userSettingsFolder() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("quorvane-settings-folder"));
    return QFileInfo(probe.fileName()).path();
}

// The user's own store alone: not the organisation-wide and system-wide files or keys QSettings
// would also read, none of which the program writes. Opened by its path, an INI file is read
// alone; the registry needs telling.
std::unique_ptr<QSettings> open(const QString& file, const QString& organisation,
                                const QString& application) {
    auto settings =
        keptInFile() ? std::make_unique<QSettings>(file, QSettings::IniFormat)
                     : std::make_unique<QSettings>(platform::settingsFormat(), QSettings::UserScope,
                                                   organisation, application);
    settings->setFallbacksEnabled(false);
    return settings;
}

// QSettings guards its writes with a lock file of this name, beside the settings file.
QString lockFilePath(const QString& settingsFile) {
    return settingsFile + QStringLiteral(".lock");
}

// A lock file holds a process id and two names; anything larger is not one.
constexpr qint64 MaxLockFileSize = 4096;

// Looked at without opening anything: stat() follows links, a dangling one counts as absent.
bool usableFile(const QString& path, qint64 maxSize) {
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    return info.isFile() && info.size() <= maxSize;
}

[[noreturn]] void failToStore(const QString& file) {
    throw Failure(settingsNotStoredFailureText().arg(file));
}

// QSettings waits for its lock without end, and only takes a lock file for stale after 30 s. A
// lock left by a crash, or one of junk, is cleared here first, in a moment; one that a running
// copy holds for longer than the wait means the lock is busy, not that the program waits.
bool clearLockFile(const QString& lockFile, std::chrono::milliseconds wait) {
    const QFileInfo info(lockFile);
    if (!info.exists())
        return true;
    if (info.size() > MaxLockFileSize)
        return QFile::remove(lockFile);
    QLockFile lock(lockFile);
    lock.setStaleLockTime(500ms);
    if (!lock.tryLock(wait))
        return false;
    lock.unlock();
    return true;
}

// The raw text of a key's line in an INI file ("Output%20Folder=..." holds the key "Output
// Folder"), for looking at its bytes; nothing when the file or the line is not there.
std::optional<QByteArray> rawIniValue(const QString& file, const QString& key) {
    QFile ini(file);
    if (!ini.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray escapedKey = QUrl::toPercentEncoding(key);
    for (const QByteArray& line : ini.read(MaxSettingsFileSize).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.first(equals).trimmed() == escapedKey)
            return line.sliced(equals + 1);
    }
    return std::nullopt;
}

} // namespace

Settings::Settings()
    : Settings(Organisation, ProductName) {}

Settings::Settings(QString organisation, QString application)
    : organisation_(std::move(organisation))
    , application_(std::move(application)) {
    if (keptInFile())
        filePath_ = userSettingsFolder() + QLatin1Char('/') + organisation_ + QLatin1Char('/') +
                    application_ + QStringLiteral(".ini");
    else
        filePath_ =
            QSettings(platform::settingsFormat(), QSettings::UserScope, organisation_, application_)
                .fileName();
}

QString Settings::outputFolder(const QString& defaultFolder) const {
    return value(OutputFolderKey, defaultFolder);
}

void Settings::setOutputFolder(const QString& folder) {
    setValue(OutputFolderKey, folder);
}

QString Settings::lastFolder() const {
    return value(LastFolderKey, {});
}

void Settings::setLastFolder(const QString& folder) {
    setValue(LastFolderKey, folder);
}

bool Settings::usable() const {
    if (!keptInFile())
        return true;
    const QString file = filePath();
    // A lock file of any size will do: one too large to be a lock is junk, cleared before a write.
    return usableFile(file, MaxSettingsFileSize) &&
           usableFile(lockFilePath(file), std::numeric_limits<qint64>::max());
}

bool Settings::trySetOutputFolder(const QString& folder) {
    return setValue(OutputFolderKey, folder, 0ms);
}

bool Settings::outputFolderIsText() const {
    if (!keptInFile() || !usable())
        return true;
    // QSettings reads the file as UTF-8, bytes that are not as U+FFFD.
    const std::optional<QByteArray> raw = rawIniValue(filePath(), OutputFolderKey);
    return !raw || QString::fromUtf8(*raw).toUtf8() == *raw;
}

QString Settings::value(const QString& key, const QString& defaultValue) const {
    if (!usable())
        return defaultValue;
    const QString value = open(filePath(), organisation_, application_)->value(key).toString();
    return value.isEmpty() ? defaultValue : value;
}

void Settings::setValue(const QString& key, const QString& value) {
    if (!setValue(key, value, 1500ms))
        failToStore(filePath());
}

bool Settings::setValue(const QString& key, const QString& value,
                        std::chrono::milliseconds lockWait) {
    if (!usable())
        failToStore(filePath());
    const std::unique_ptr<QSettings> settings = open(filePath(), organisation_, application_);
    // Already on disk as it is (a start-up that restores the field): storing it again would only
    // cost two disk flushes.
    if (settings->status() == QSettings::NoError && settings->contains(key) &&
        settings->value(key).toString() == value)
        return true;
    if (keptInFile() && !clearLockFile(lockFilePath(settings->fileName()), lockWait))
        return false;
    settings->setValue(key, value);
    settings->sync();
    // Only AccessError means the value did not reach the disk. FormatError comes from reading a
    // damaged file, which this write has just replaced with a good one.
    if (settings->status() == QSettings::AccessError)
        failToStore(settings->fileName());
    return true;
}

QString Settings::filePath() const {
    return filePath_;
}
