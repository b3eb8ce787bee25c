#pragma once

#include <QString>

// Qt's own texts (file and colour dialogs, standard buttons) follow the chosen language: German (1000)
// installs Qt's German translation, any other id removes it. Whether Qt now speaks German; without
// the translation file it stays English.
bool ApplyQtTranslations(int languageId);
// The same with the translations taken from another folder.
bool ApplyQtTranslations(int languageId, const QString& folder);
