/*
 * Checks that Qt's own dialog texts follow the program's language: German after the German button
 * or a German start setting, English otherwise. CurrentQtTexts reads three texts through Qt's
 * translation lookup, so they show whichever Qt catalogue is installed at that moment. The
 * window's destruction and ApplyQtTranslations are also shown to remove the German catalogue
 * again.
 */
#include "app/qttranslations.h"

#include "app/settings.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Texts of Qt's own dialogs, as a user meets them.
struct QtTexts {
    QString cancel;     // the standard Cancel button
    QString fileOpen;   // the open button of Qt's file dialog
    QString colorTitle; // the colour dialog's title
};

QtTexts CurrentQtTexts()
{
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return {buttons.button(QDialogButtonBox::Cancel)->text(), QCoreApplication::translate("QFileDialog", "&Open"),
            QCoreApplication::translate("QColorDialog", "Select Color")};
}

void ExpectEnglish(const char* when)
{
    const QtTexts texts = CurrentQtTexts();
    EXPECT_EQ(texts.cancel.toStdString(), "Cancel") << when;
    EXPECT_EQ(texts.fileOpen.toStdString(), "&Open") << when;
    EXPECT_EQ(texts.colorTitle.toStdString(), "Select Color") << when;
}

void ExpectGerman(const char* when)
{
    const QtTexts texts = CurrentQtTexts();
    EXPECT_EQ(texts.cancel.toStdString(), "Abbrechen") << when;
    EXPECT_EQ(texts.fileOpen.toStdString(), "&Öffnen") << when;
    EXPECT_EQ(texts.colorTitle.toStdString(), "Farbauswahl") << when;
}

using QtTranslations = MainWindowTest;

} // namespace

TEST_F(QtTranslations, FollowTheLanguageButtons)
{
    // Without Qt's German catalogue the German checks cannot pass, so the test stops at once with
    // a hint.
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        << "Qt's translations are missing (Debian package qt6-translations-l10n)";
    ExpectEnglish("at start");
    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    ExpectGerman("after Deutsch");
    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    // Pressing German again must not drop or double the catalogue.
    ExpectGerman("after Deutsch twice");
    QTest::mouseClick(main->btnEnglish, Qt::LeftButton);
    ExpectEnglish("after English");
}

TEST_F(QtTranslations, StartInGermanAndGoBackToEnglishWithTheWindow)
{
    // The window is destroyed before the setting is written, and a new one reads it while
    // starting.
    main.reset();
    ASSERT_TRUE(WriteMainSetting(SettingsFile(), "Language", 1000));
    main = std::make_unique<TQelMain>();
    ExpectGerman("after a German start");
    main.reset();
    // Destroying the window must remove the Qt catalogue too.
    ExpectEnglish("after the window went");
}

TEST_F(QtTranslations, WithoutTheTranslationFileQtStaysEnglish)
{
    const QTemporaryDir empty;
    // An empty folder has no catalogue, so the call reports false and Qt stays English.
    EXPECT_FALSE(ApplyQtTranslations(1000, empty.path()));
    ExpectEnglish("without a file");
    // Another language id is English, also after German was loaded.
    EXPECT_TRUE(ApplyQtTranslations(1000));
    EXPECT_FALSE(ApplyQtTranslations(5));
    ExpectEnglish("after id 5");
    // The program's own texts do not depend on Qt's.
    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    // The program's own texts switch to German even though Qt's catalogue was just removed.
    EXPECT_EQ(main->tbNew->text(), "Neu");
}
