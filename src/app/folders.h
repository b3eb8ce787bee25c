#pragma once

#include <QString>

// The application title; the data folders and the settings file are named after it.
QString ApplicationTitle();

// Per-user data folder: $XDG_CONFIG_HOME/<title>/, created when missing; ends in "/".
QString GetUserDataFolder();
// Common data folder: $XDG_DATA_HOME/<title>/, created when missing; ends in "/".
QString GetCommonDataFolder();
// The folder the program was installed into, ending in "/"; nothing is created.
QString GetProgramFilesFolder();
// The program's own folder, ending in "/".
QString GetProgramFolder();

// Appends "dd.mm.yyyy hh:nn:ss >>> text" to error.log in the per-user data folder; never fails.
void WriteErrorLog(const QString& text);
