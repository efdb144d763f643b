#pragma once

#include "common/Texts.h"
#include <QString>

// Per-user, persistent settings addressed by application name, section and key.

// The stored value, or defaultValue when none (or the empty text) is stored.
QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);

// Stores the value; it is on disk when the call returns, and the file is replaced atomically. A
// failed write is logged once and otherwise ignored: losing a remembered folder is no reason to
// stop the user.
void writeSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// Where the settings of an application and section live.
QString settingsFilePath(const QString& application, const QString& section);
