#pragma once

// Keeps tests away from the real user's settings: the per-user store lives in a temporary folder,
// and fresh() gives each test an empty one, as on a first start.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

class SettingsSandbox {
public:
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

    QString path() const { return store_ ? store_->path() : root_.path(); }
    QString rootPath() const { return root_.path(); }

private:
    QTemporaryDir root_;
    std::unique_ptr<QTemporaryDir> store_;
};
