/*
 * Tests the main window's start, its buttons and layout, the language switch and the order in
 * which it tears down. The parameterized StartUp suite sets the user's default language, writes a
 * settings file, a folder or nothing at the settings path, builds a TQelMain, and checks the
 * language id, the captions, the unit in the radio buttons, in the programm table and in
 * GetUnitSetting, and that reading left the file unchanged. Each StartUp test removes the settings
 * before and after it. The MainWindowTest cases use the shared fixture's window and prompt.
 */
#include "app/clanguage.h"
#include "app/folders.h"
#include "app/settings.h"
#include "app/unit_main.h"
#include "db/sqlite_db.h"
#include "loadchart/unit_craneloaddata.h"
#include "support/main_window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString SettingsFile() { return GetUserDataFolder() + "Pelvano.ini"; }

// Both calls are needed because one case puts a folder at the settings path; whichever kind is
// absent, its call removes nothing.
void RemoveSettings()
{
    QFile::remove(SettingsFile());
    QDir(SettingsFile()).removeRecursively();
}

// Every caption that ApplyLanguage sets, in its order.
QStringList Captions(const TQelMain& w)
{
    // The order matches kEnglish and kGerman entry by entry, so one list comparison checks each
    // caption against its word.
    return {w.tbNew->text(),    w.tbOpen->text(),   w.btnInfo->text(), w.lblUnit->text(),  w.rbMetric->text(),
            w.rbImperial->text(), w.tbView->text(), w.tbSaveAs->text(), w.tbClose->text(), w.btnSave->text()};
}

const QStringList kEnglish = {"New",     "Open",          "Info...",      "Unit:",     "metric (m/t)",
                              "imperial (ft/klbs)", "View", "Save as...", "Close",     "Save"};
const QStringList kGerman = {"Neu",     QString::fromUtf8("Öffnen"), "Info...", "Einheit:", "metrisch (m/t)",
                             "imperial (ft/klbs)", "Darstellung", "Speichern unter...",
                             QString::fromUtf8("Schließen"), "Speichern"};

// Gives -1 when the programm table has no Unit row or more than one, so a missing or doubled row
// fails every case's expected 0 or 1.
int UnitRow(TQelMain& w)
{
    const sqlite_result rows = w.Database->query("SELECT wert FROM programm WHERE field='Unit';");
    return rows.size() == 1 ? FieldText(rows[0], "wert").toInt() : -1;
}

// One start scenario: the user's default language and settings content going in, and the language
// id, caption set and unit the window must end with.
struct StartCase {
    const char* name;
    QLocale::Language userLanguage;
    std::optional<QString> settings; // file contents; nullopt: no file; "<dir>": a folder in its place
    int languageId;
    bool german;
    int unit;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartUp : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override { RemoveSettings(); }
    void TearDown() override
    {
        // Later tests start from an English user whatever language this case set.
        SetUserDefaultLanguage(QLocale::English);
        RemoveSettings();
    }
};

} // namespace

TEST_P(StartUp, ReadsLanguageAndUnitOnce)
{
    const StartCase& c = GetParam();
    SetUserDefaultLanguage(c.userLanguage);
    // A folder at the path makes the settings exist but unreadable as a file; nullopt writes
    // nothing at all.
    if (c.settings == "<dir>") {
        ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    } else if (c.settings) {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.settings->toUtf8());
    }
    // The prompt is installed before the window is built, so any message shown while starting is
    // recorded and the empty checks below can catch it.
    ScriptedPrompt prompt;
    ScopedPrompt scope(prompt);
    TQelMain w;

    EXPECT_EQ(w.Language->GetLanguage(), c.languageId);
    EXPECT_EQ(Captions(w), c.german ? kGerman : kEnglish);
    EXPECT_EQ(w.rbImperial->isChecked(), c.unit == 1);
    EXPECT_EQ(w.rbMetric->isChecked(), c.unit == 0);
    // "OtherUnitIsMetric" writes Unit=2 and still expects 0 here, in the radio buttons and in
    // GetUnitSetting.
    EXPECT_EQ(UnitRow(w), c.unit);
    EXPECT_EQ(w.GetUnitSetting(), c.unit);
    EXPECT_EQ(w.windowTitle(), "Pelvano");
    EXPECT_EQ(w.lblFileName->text(), "");
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_TRUE(prompt.plainMessages.isEmpty());
    // Reading never writes: the file stays as it was.
    if (c.settings && c.settings != "<dir>") {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), *c.settings);
    } else if (!c.settings) {
        // With no settings, starting must not create the file.
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }
}

// The lambda names each instance, giving e.g.
// Settings/StartUp.ReadsLanguageAndUnitOnce/ImperialUnit. "LanguageFiveIsEnglish" keeps id 5 but
// shows English captions; "NotANumberTakesDefault" falls back to the German user's 1000;
// "AnyCaseAndABrokenLine" accepts any case and spaces around key and value and skips a line
// without '='.
INSTANTIATE_TEST_SUITE_P(
    Settings, StartUp,
    ::testing::Values(
        StartCase{"NoFileEnglishUser", QLocale::English, std::nullopt, 1001, false, 0},
        StartCase{"NoFileGermanUser", QLocale::German, std::nullopt, 1000, true, 0},
        StartCase{"ImperialUnit", QLocale::English, QString("[Main]\nUnit=1\n"), 1001, false, 1},
        StartCase{"OtherUnitIsMetric", QLocale::English, QString("[Main]\nUnit=2\n"), 1001, false, 0},
        StartCase{"LanguageFiveIsEnglish", QLocale::German, QString("[Main]\nLanguage=5\n"), 5, false, 0},
        StartCase{"GermanOnEnglishUser", QLocale::English, QString("[Main]\nLanguage=1000\nUnit=1\n"), 1000,
                  true, 1},
        StartCase{"NotANumberTakesDefault", QLocale::German, QString("[Main]\nLanguage=abc\n"), 1000, true, 0},
        StartCase{"AnyCaseAndABrokenLine", QLocale::English, QString("[main]\nno key here\n LANGUAGE = 1000 \nunit=1\n"),
                  1000, true, 1},
        StartCase{"UnreadableFileFallsBackToEnglish", QLocale::German, QString("<dir>"), 1001, false, 0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(MainWindowTest, StartsWithNoCraneAndOnlyNewOpenInfoEnabled)
{
    EXPECT_EQ(main->CraneForm, nullptr);
    // The language buttons work without a crane; every button that acts on a crane is off.
    for (QToolButton* on : {main->tbNew, main->tbOpen, main->btnInfo, main->btnGerman, main->btnEnglish})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QToolButton* off : {main->tbClose, main->btnSave, main->tbSaveAs, main->tbView})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_EQ(main->btnGerman->text(), "Deutsch");
    EXPECT_EQ(main->btnEnglish->text(), "English");
    EXPECT_EQ(main->lblEditor->text(), "EDITOR");
    EXPECT_FALSE(main->imgTitleBG->isVisible());
    EXPECT_FALSE(main->imgTitleBG->pixmap().isNull());
    EXPECT_EQ(main->ImgListCraneTypes60x30.size(), 3);
    EXPECT_EQ(main->ImgListCraneTypes60x30[0].size(), QSize(60, 30));
    EXPECT_EQ(main->ImageListSource.size(), 2);
    EXPECT_EQ(main->IniFileName, SettingsFile());
    EXPECT_TRUE(QDir(main->UserDataFolder).exists());
    EXPECT_TRUE(QDir(main->CommonDataFolder).exists());
}

TEST_F(MainWindowTest, ToolBarKeepsItsOrderAndSeparators)
{
    QStringList order;
    // A separator is recorded as "|", so the expected list pins where each separator sits as well
    // as the order of the buttons.
    for (QAction* action : main->ToolBar2->actions()) {
        QWidget* widget = main->ToolBar2->widgetForAction(action);
        order << (action->isSeparator() ? QString("|") : widget->objectName());
    }
    EXPECT_EQ(order, QStringList({"tbNew", "|", "tbOpen", "|", "tbClose", "|", "btnSave", "tbSaveAs", "|",
                                  "tbView", "|", "btnInfo"}));
}

TEST_F(MainWindowTest, LanguageButtonsSwitchEveryCaptionAndWriteTheSetting)
{
    // An open crane's data and file name are not touched by the switch.
    ASSERT_TRUE(main->Database->exec("INSERT INTO kran (id, bezeichnung) VALUES (NULL, ?);", {"LTM 1030"}));
    main->lblFileName->setText("/tmp/crane.kran");
    TFormCraneLoadData loadData;
    // The "stale" title proves that the switch retitles a load chart form that already exists.
    loadData.setWindowTitle("stale");

    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    EXPECT_EQ(Captions(*main), kGerman);
    EXPECT_EQ(main->Language->GetLanguage(), 1000);
    EXPECT_TRUE(SettingsLines().contains("Language=1000")) << SettingsLines().join("|").toStdString();
    EXPECT_EQ(loadData.windowTitle(), "Traglasttabellen");

    QTest::mouseClick(main->btnEnglish, Qt::LeftButton);
    EXPECT_EQ(Captions(*main), kEnglish);
    EXPECT_TRUE(SettingsLines().contains("Language=1001")) << SettingsLines().join("|").toStdString();
    EXPECT_EQ(loadData.windowTitle(), "Load charts");

    EXPECT_EQ(main->lblFileName->text(), "/tmp/crane.kran");
    const sqlite_result rows = main->Database->query("SELECT bezeichnung FROM kran;");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(FieldText(rows[0], "bezeichnung"), "LTM 1030");
    // The switch must not leave an override cursor set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(MainWindowTest, LanguageSwitchWorksWhenTheSettingsCannotBeWritten)
{
    // A folder at the settings path makes writing fail; the captions must switch anyway and the
    // cursor be restored.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    QTest::mouseClick(main->btnGerman, Qt::LeftButton);
    EXPECT_EQ(Captions(*main), kGerman);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Removed here so later tests can write the settings again.
    QDir(SettingsFile()).removeRecursively();
}

TEST_F(MainWindowTest, ResizeKeepsTitleCentredAndPictureCentredAtTheBottom)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    for (const QSize size : {QSize(1001, 700), QSize(640, 480), QSize(1600, 1000)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        const QWidget* client = main->MdiArea->viewport();
        // Integer division rounds down: a 1001 wide viewport and a 200 wide label give x = 400.
        EXPECT_EQ(main->lblEditor->x(), (client->width() - main->lblEditor->width()) / 2) << size.width();
        EXPECT_EQ(main->Image1->x(), (client->width() - main->Image1->width()) / 2) << size.width();
        // The picture sits 20 pixels above the bottom of the MDI viewport.
        EXPECT_EQ(main->Image1->y(), client->height() - main->Image1->height() - 20) << size.height();
    }
    // Panel2 must stay at least 71 pixels high across all three sizes.
    EXPECT_GE(main->Panel2->height(), 71);
    // Nothing of the tool bar or the unit panel is cut off at the default size.
    main->resize(1024, 720);
    QCoreApplication::processEvents();
    for (QWidget* control : std::initializer_list<QWidget*>{main->btnInfo, main->rbImperial, main->btnEnglish}) {
        // Width is held to sizeHint but height only to minimumSizeHint.
        EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
    }
}

namespace {

// Stands in for the crane editor: it still uses the working database and the text table when it goes.
class ServiceUser : public QWidget {
public:
    explicit ServiceUser(std::function<void(bool)> report) : report_(std::move(report)) {}
    ~ServiceUser() override
    {
        // True only if, while this widget is destroyed, QelMain still exists, its database is open
        // and the text table still returns a caption.
        report_(QelMain && QelMain->Database && QelMain->Database->isOpen() && QelMain->Language &&
                !QelMain->Language->GetText("btnNew.Caption").isEmpty());
    }

private:
    std::function<void(bool)> report_;
};

} // namespace

TEST_F(MainWindowTest, CraneEditorGoesBeforeTheServicesItUses)
{
    std::optional<bool> servicesAlive;
    // The MDI area owns the subwindow, so it is destroyed with the main window.
    main->MdiArea->addSubWindow(new ServiceUser([&](bool alive) { servicesAlive = alive; }));
    // Destroying the window runs the destructor's report; afterwards the global QelMain must be
    // cleared.
    main.reset();
    ASSERT_TRUE(servicesAlive.has_value());
    EXPECT_TRUE(*servicesAlive);
    EXPECT_EQ(QelMain, nullptr);
}

TEST(LoadChartForm, IsTheGlobalEditorAndSurvivesWithoutMainWindow)
{
    // No main window may exist here, so this checks that the form registers itself as the global
    // FormCraneLoadData, runs ApplyLanguage without a main window and unregisters when it goes.
    ASSERT_EQ(QelMain, nullptr);
    {
        TFormCraneLoadData form;
        EXPECT_EQ(FormCraneLoadData, &form);
        EXPECT_EQ(form.CraneForm, nullptr);
        form.ApplyLanguage();
    }
    EXPECT_EQ(FormCraneLoadData, nullptr);
}
