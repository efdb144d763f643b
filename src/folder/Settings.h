#pragma once

#include "common/Texts.h"
#include <QString>

// Per-user, persistent settings addressed by application name, section and key.
//
// Before anything opens the store's file, its file and lock file are looked at: a file that is not
// a regular file (a FIFO would block the open, a folder or FIFO as the lock would keep the lock
// from ever being taken) or a settings file larger than any of ours makes the store unusable. An
// unusable store is neither read nor written, so the program runs on its defaults and what is
// there stays as it is.

// The stored value, or defaultValue when none (or the empty text) is stored, or when the store is
// unusable.
QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);

// Stores the value; it is on disk when the call returns, and the file is replaced atomically.
// Throws a Failure naming the store when the value could not be stored: the store is unusable, its
// lock is held for more than a moment, or the write failed.
void writeSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// Whether the store can be read and written (see above). A store that does not exist yet can.
bool settingsUsable(const QString& application, const QString& section);

// Where the settings of an application and section live.
QString settingsFilePath(const QString& application, const QString& section);

// The largest settings file that is read: ours hold two folder paths.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;
