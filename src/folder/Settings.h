#pragma once

#include <QString>
#include <chrono>

// The program's per-user settings: the output folder field's text and the folder picked last in
// the folder browser. QSettings keeps them under organisation "Kestravon" and the product name as
// application: an INI file Kestravon/<product name>.ini in the user's configuration folder on
// Linux, the key HKEY_CURRENT_USER\Software\Kestravon\<product name> on Windows.
//
// Before anything opens the store's file, its file and lock file are looked at: a file that is not
// a regular file (a FIFO would block the open, a folder or FIFO as the lock would keep the lock
// from ever being taken) or a settings file larger than any of ours makes the store unusable. An
// unusable store is neither read nor written, so the program runs on its defaults and what is
// there stays as it is. Only the user's own store is read, never values an administrator put
// beside it for all users.
//
// A read gives the default when nothing (or the empty text) is stored, or when the store is
// unusable. A write is on disk when it returns, the file replaced atomically; it throws a Failure
// naming the store when the value could not be stored: the store is unusable, its lock is held for
// more than a moment, or the write failed.
//
// The program makes one and hands it to whatever needs it; each read or write opens the store once.
class Settings {
public:
    // The program's own store.
    Settings();
    // Another program's store, as QSettings names it; for tests.
    Settings(QString organisation, QString application);

    QString outputFolder(const QString& defaultFolder) const;
    void setOutputFolder(const QString& folder);
    // As setOutputFolder, but never waits for the store's lock: false, with nothing stored, while
    // another program holds it.
    bool trySetOutputFolder(const QString& folder);
    // False when the stored folder's bytes are not valid UTF-8: outputFolder() then reads as a
    // look-alike, U+FFFD in place of what could not be read, that names another folder or none.
    bool outputFolderIsText() const;

    // The empty text before the first pick.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // Whether the store can be read and written (see above). A store that does not exist yet can.
    bool usable() const;

    // Where the settings live: the INI file, or the registry key's path.
    QString filePath() const;

private:
    QString value(const QString& key, const QString& defaultValue) const;
    void setValue(const QString& key, const QString& value);
    // False when the lock stays held for lockWait.
    bool setValue(const QString& key, const QString& value, std::chrono::milliseconds lockWait);

    QString organisation_;
    QString application_;
    QString filePath_;
};

// The largest settings file that is read: ours hold two folder paths.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;
