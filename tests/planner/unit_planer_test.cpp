#include "app/clanguage.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/main_window_fixture.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QStringList WholeDatabase(sqlite_db& db)
{
    QStringList rows;
    for (const char* table : {"kran", "hersteller", "kranlast", "kranhaken", "programm"})
        for (const sqlite_fields& row : db.query(QString("SELECT * FROM %1 ORDER BY 1;").arg(table)))
            for (const auto& [column, value] : row)
                rows << QString("%1.%2=%3").arg(table, QString::fromStdString(column), QString::fromStdString(value));
    return rows;
}

} // namespace

using Planner = MainWindowTest;

TEST_F(Planner, ShowsCraneOneAndWritesNothing)
{
    main->Database->exec("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,bezeichnung,"
                         "tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                         "VALUES(1,'{A}',1,16,'S1',-1,'',0,?,50,40,'16777215;16888215','AB:;','');",
                         {QString::fromUtf8("LTM 1050 \"Süd\"")});
    const QStringList before = WholeDatabase(*main->Database);
    {
        TFormPlaner planer;
        EXPECT_EQ(planer.windowTitle(), "View");
        EXPECT_EQ(planer.lblManufacturer->text(), "Manufacturer:");
        EXPECT_EQ(planer.lblTitle->text(), "Title:");
        planer.resize(800, 600);
        planer.show();
        EXPECT_EQ(planer.Planer->Cranes->CraneId(), 1);
        EXPECT_EQ(planer.lblCraneManufacturer->text(), "Liebherr");
        EXPECT_EQ(planer.lblCraneTitle->text(), QString::fromUtf8("LTM 1050 \"Süd\""));
        planer.close();
    }
    EXPECT_EQ(WholeDatabase(*main->Database), before);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(Planner, WithoutACraneShowsEmptyWhiteViewsInGerman)
{
    main->btnGerman->click();
    TFormPlaner planer;
    planer.resize(800, 600);
    planer.show();
    EXPECT_EQ(planer.windowTitle(), "Darstellung");
    EXPECT_EQ(planer.lblManufacturer->text(), "Kranhersteller:");
    EXPECT_EQ(planer.Planer->Cranes->CraneId(), -1);
    EXPECT_EQ(planer.lblCraneTitle->text(), "");
    const QImage& front = planer.KranView3DFront->Bitmap->Image();
    ASSERT_GT(front.width(), 10);
    EXPECT_EQ(front.pixelColor(front.width() / 2, front.height() / 2), QColor(Qt::white));
}
