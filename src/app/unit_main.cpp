#include "app/unit_main.h"

#include "app/clanguage.h"
#include "app/folders.h"
#include "db/sqlite_db.h"

#include <QLabel>
#include <QMdiArea>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

TQelMain* QelMain = nullptr;

TQelMain::TQelMain(QWidget* owner) : QMainWindow(owner)
{
    QelMain = this;
    setObjectName("QelMain");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    rbMetric = new QRadioButton(central);
    rbMetric->setObjectName("rbMetric");
    rbMetric->setChecked(true);
    rbImperial = new QRadioButton(central);
    rbImperial->setObjectName("rbImperial");
    lblFileName = new QLabel(central);
    lblFileName->setObjectName("lblFileName");
    MdiArea = new QMdiArea(central);
    layout->addWidget(rbMetric);
    layout->addWidget(rbImperial);
    layout->addWidget(lblFileName);
    layout->addWidget(MdiArea);
    setCentralWidget(central);

    UserDataFolder = GetUserDataFolder();
    CommonDataFolder = GetCommonDataFolder();
    IniFileName = UserDataFolder + ApplicationTitle() + ".ini";
    Language = new cLanguage;
    try {
        QSettings ini(IniFileName, QSettings::IniFormat);
        Language->SetLanguage(ini.value("Main/Language", 1001).toInt());
        if (ini.value("Main/Unit", 0).toInt() == 1)
            rbImperial->setChecked(true);
    } catch (...) {
        try {
            Language->SetLanguage(1001);
        } catch (...) {
        }
    }
    Database = new sqlite_db;
    ResetDatabase();
    setWindowTitle(ApplicationTitle());
}

TQelMain::~TQelMain()
{
    delete Language;
    Language = nullptr;
    if (Database)
        Database->close();
    delete Database;
    Database = nullptr;
    if (QelMain == this)
        QelMain = nullptr;
}

void TQelMain::ApplyLanguage() {}
