#pragma once

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>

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

public slots:
    // Both language buttons: German for btnGerman, else English.
    void btnGermanClick();
    void FormResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ReadSettings();
    void SwitchLanguage(int id);
};

// The one main window; set as soon as its constructor starts.
extern TQelMain* QelMain;
