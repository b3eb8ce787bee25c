#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;
class QMdiArea;
class QRadioButton;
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
    TFormCrane* CraneForm = nullptr;
    sqlite_db* Database = nullptr;
    cLanguage* Language = nullptr;
    cHelp* Help = nullptr;

    QMdiArea* MdiArea = nullptr;
    QRadioButton* rbMetric = nullptr;
    QRadioButton* rbImperial = nullptr;
    QLabel* lblFileName = nullptr;
};

// The one main window; set as soon as its constructor starts.
extern TQelMain* QelMain;
