#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class Settings;

// Stores the destination field's text as it is typed without ever waiting for the settings' lock:
// while another program holds it, the latest text waits here and is stored once the lock is free,
// tried again on a timer. A store that fails for another reason (see Settings) goes to failed,
// and the text is dropped. Lives on the GUI thread.
class PendingFolderStore : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds RetryInterval{250};

    PendingFolderStore(Settings& settings, std::function<void()> failed, QObject* parent = nullptr);

    // Stores the text now, or as soon as the lock is free; a later text replaces one waiting.
    void store(const QString& folder);
    bool isPending() const { return pending_.has_value(); }

    // At the end of the run: a text still waiting is stored, waiting a moment for the lock at most
    // (as Settings::setOutputFolder waits). False when it could not be stored; failed is not
    // called.
    bool finish();

private:
    void tryStore();

    Settings& settings_;
    std::function<void()> failed_;
    std::optional<QString> pending_;
    QTimer retry_;
};
