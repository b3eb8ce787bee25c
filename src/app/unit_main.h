#pragma once

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>

class QCloseEvent;
class QLabel;
class QMdiArea;
class QRadioButton;
class QToolBar;
class QToolButton;
class QWidget;
class TFormCrane;
class cHelp;
class cLanguage;
class sqlite_db;

// The main window: an MDI frame that owns the working database, the text table, the help access
// and at most one crane editor.
class TQelMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TQelMain(QWidget* owner = nullptr);
    ~TQelMain() override;

    void ApplyLanguage();

    // Working database (schema in db/schema.cpp).
    void ResetDatabase();
    void CreateSchema(int unit);
    int GetUnitSetting();
    QString UnitName(int unit);
    QString LengthUnitText();
    QString WeightUnitText();
    QString ForceUnitText();

    QString CommonDataFolder;
    QString UserDataFolder;
    QString IniFileName;
    TFormCrane* CraneForm = nullptr; // shown as the only child of MdiArea
    sqlite_db* Database = nullptr;
    cLanguage* Language = nullptr;
    cHelp* Help = nullptr;

    QMdiArea* MdiArea = nullptr;
    QWidget* Panel2 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* tbNew = nullptr;
    QToolButton* tbOpen = nullptr;
    QToolButton* tbClose = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* tbSaveAs = nullptr;
    QToolButton* tbView = nullptr;
    QToolButton* btnInfo = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* lblUnit = nullptr;
    QRadioButton* rbMetric = nullptr;
    QRadioButton* rbImperial = nullptr;
    QToolBar* tlb1 = nullptr;
    QToolButton* btnGerman = nullptr;
    QToolButton* btnEnglish = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblEditor = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* imgTitleBG = nullptr; // never shown; dialogs copy its picture into their header

    // Tool bar images, then the crane type (index = crane type) and source type (index = source type)
    // pictures that the crane editor draws in its pickers.
    QList<QPixmap> ImageList16x16;
    QList<QPixmap> ImgListCraneTypes32x16;
    QList<QPixmap> ImgListCraneTypes60x30;
    QList<QPixmap> ImageListSource;

    // The save question of an open, modified crane; true: the caller goes on. Answered Yes, it is
    // true only when the crane was saved.
    bool AskSaveChanges();

public slots:
    // Both language buttons: German for btnGerman, else English.
    void btnGermanClick();
    void FormResize();

    // The crane commands (unit_main_commands.cpp).
    void tbNewClick();
    void tbOpenClick();
    void tbCloseClick();
    void btnSaveClick();
    void tbSaveAsClick();
    void tbViewClick();
    void btnInfoClick();
    // Both unit radio buttons, once per change of the checked one.
    void rbMetricClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The commands with their outcome: true when the crane was closed, or written.
    bool CloseCrane();
    bool SaveCrane();
    bool SaveCraneAs();
    void OpenCraneEditor();
    void GiveEditorTheKeyboard();
    void UpdateCommandStates();
    bool CraneRowExists();

    void CreateControls();
    void ReadSettings();
    void SwitchLanguage(int id);
};

// The file name that Save as proposes (without extension): manufacturer, title, source and length
// unit, without the characters that a file name cannot hold.
QString SaveAsFileProposal(const QString& manufacturer, const QString& title, const QString& source,
                           const QString& lengthUnit);

// The one main window; set as soon as its constructor starts.
extern TQelMain* QelMain;
