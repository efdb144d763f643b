#pragma once

// Keeps tests away from the real user's settings, and gives each test an empty store, as on a
// first start. On Linux the per-user store is an INI folder: a temporary one. On Windows it is
// the registry under HKEY_CURRENT_USER: for the whole process that key is redirected to a
// temporary key of its own, HKEY_CURRENT_USER\Software\QuorvaneTests\<random>\store-<n>, which
// goes away with the sandbox, so a test run on a developer's PC leaves the program's own
// settings alone.

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <memory>

#ifdef Q_OS_WIN
#include <QRandomGenerator>
#include <windows.h>
#else
#include <QTemporaryDir>
#endif

class SettingsSandbox {
public:
    SettingsSandbox() = default;
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

#ifdef Q_OS_WIN
    ~SettingsSandbox() {
        redirect(nullptr);
        if (!rootKey_.isEmpty()) {
            RegDeleteTreeW(HKEY_CURRENT_USER, rootKey_.toStdWString().c_str());
            // The parent only when no other test process still has a sandbox in it.
            RegDeleteKeyW(HKEY_CURRENT_USER, Parent);
        }
    }

    bool start() {
        QStandardPaths::setTestModeEnabled(true);
        rootKey_ = QString::fromWCharArray(Parent) +
                   QStringLiteral("\\%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                              QLatin1Char('0'));
        return fresh();
    }

    bool fresh() {
        redirect(nullptr);
        storeKey_ = rootKey_ + QStringLiteral("\\store-%1").arg(++stores_);
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, storeKey_.toStdWString().c_str(), 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return false;
        redirect(key);
        return true;
    }

    // What a child process passes to adopt() to use the same store.
    QString path() const {
        return storeKey_;
    }
    // The sandbox's own key, seen from the real HKEY_CURRENT_USER.
    QString rootPath() const {
        return rootKey_;
    }

    // Every value in the current store, by key path; for checking that something wrote nothing.
    QMap<QString, QString> contents() const {
        QMap<QString, QString> values;
        QSettings store(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
        for (const QString& key : store.allKeys())
            values.insert(key, store.value(key).toString());
        return values;
    }

    // Makes this process use the store at path (from path() of a sandbox in another process).
    static bool adopt(const QString& path) {
        QStandardPaths::setTestModeEnabled(true);
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.toStdWString().c_str(), 0, KEY_ALL_ACCESS,
                          &key) != ERROR_SUCCESS)
            return false;
        redirect(key);
        return true;
    }

private:
    static constexpr const wchar_t* Parent = L"Software\\QuorvaneTests";

    // HKEY_CURRENT_USER means key from now on, in this process; nullptr restores the real one.
    static void redirect(HKEY key) {
        RegOverridePredefKey(HKEY_CURRENT_USER, key);
        if (key)
            RegCloseKey(key); // the override holds its own handle
    }

    QString rootKey_;
    QString storeKey_;
    int stores_ = 0;
#else
    bool start() {
        QStandardPaths::setTestModeEnabled(true);
        if (!root_.isValid())
            return false;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root_.path());
        return true;
    }

    bool fresh() {
        store_ = std::make_unique<QTemporaryDir>(root_.filePath(QStringLiteral("store-XXXXXX")));
        if (!store_->isValid())
            return false;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, store_->path());
        return true;
    }

    QString path() const {
        return store_ ? store_->path() : root_.path();
    }
    QString rootPath() const {
        return root_.path();
    }

    QMap<QString, QString> contents() const {
        QMap<QString, QString> values;
        QDirIterator files(path(), {QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QSettings store(file, QSettings::IniFormat);
            for (const QString& key : store.allKeys())
                values.insert(file.mid(path().size() + 1) + QLatin1Char(':') + key,
                              store.value(key).toString());
        }
        return values;
    }

    static bool adopt(const QString& path) {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        return true;
    }

private:
    QTemporaryDir root_;
    std::unique_ptr<QTemporaryDir> store_;
#endif
};
