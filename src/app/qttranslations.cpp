/*
 * Installs or removes Qt's German translation of its own texts. The QPointer installed tracks the
 * one translator in force, and each call first removes it so translators never stack.
 */
#include "app/qttranslations.h"

#include "app/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application, so that it goes with it.
QPointer<QTranslator> installed;

void Remove()
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
}

} // namespace

bool ApplyQtTranslations(int languageId)
{
    return ApplyQtTranslations(languageId, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool ApplyQtTranslations(int languageId, const QString& folder)
{
    Remove();
    // With no application instance there is nothing to parent or install the translator on.
    if (languageId != LanguageGerman || !QCoreApplication::instance())
        return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // This fails when no qtbase_de file is in the folder, and Qt then stays English.
    if (!translator->load(QStringLiteral("qtbase_de"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
