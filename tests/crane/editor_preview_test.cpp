// The crane as the user sees it in the editor: a truck crane on outriggers with a superstructure
// body and a crawler crane with a building set, loaded from their measurements, drawn in the three
// views with the dimension of the edit in use in red, straight and with the superstructure slewed;
// the crawler's stacked counterweight is chosen in its list, so it is drawn too. With
// PELVANO_SCREENSHOTS set to a folder, the main window and the views are saved there as PNG files,
// in English and German, for a look by eye.
#include "app/unit_main.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/image_probe.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

struct PreviewCase {
    const char* name;
    const char* measurements;
    const char* edit; // focused, so its dimension is drawn in red
    int page;         // of the measurements' inner pages
    int slewSteps;    // clicks on the superstructure's angle spin button, 5 degrees each
};

const PreviewCase kCranes[] = {
    {"truck",
     "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;OW:1,2.50,4.50,2.80,1.00,1.50,2.50,3.80;"
     "AS:1,3.10,3.10,4.20,4.20;RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;",
     "edt0ChassisLength", 0, 0},
    {"truck-outrigger", nullptr, "edtOutrigger1_1", 2, 0},
    {"truck-slewed", nullptr, "edt0ChassisLength", 0, 6},
    {"crawler",
     "MN:4.00,3.00,1.00;UW:3,9.00,5.80,1.60,0.50;OW:3,1.60;OWBase:3,,2.00,1.40,2.80,3.20,0.40;"
     "OWCab:1,,2.20,1.40,1.00,2.00,0.60,2.60,0.60;OWSuspension:1,,3.50,1.00,2.00,2.00,2.50,1.50,1.50,1.50,1.00,0.60;"
     "OWCounterweight:1,,20,0,2,1.2,0.2,1,0.6,0.7,4,4.2,2.6;"
     "AS:0;RA:1,9.00,4.00,1.10,1.20,3.60,0;RD:1.40;AB:;",
     "edt3ChassisLength", 0, 0},
    {"crawler-slewed", nullptr, "edt3ChassisLength", 0, 9},
};

} // namespace

TEST_F(MainWindowTest, EditorPreviewDrawsTheCarrierWithTheDimensionInUse)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    main->resize(1280, 900);
    main->show();
    for (QToolButton* language : {main->btnEnglish, main->btnGerman}) {
        language->click();
        for (const PreviewCase& crane : kCranes) {
            SCOPED_TRACE(crane.name);
            if (crane.measurements) {
                if (main->CraneForm) main->CraneForm->Modified = false;
                main->tbNew->click();
                ASSERT_NE(main->CraneForm, nullptr);
                ASSERT_TRUE(main->Database->exec("UPDATE kran SET farben='3381759;4227327', abmessungen=? WHERE id=1;",
                                                 {QString::fromLatin1(crane.measurements)}));
                main->CraneForm->LoadCrane(1);
                // The first counterweight listed is the one drawn, as a click on it chooses.
                QTreeWidget* counterweights = main->CraneForm->lvCounterweight;
                if (QTreeWidgetItem* first = counterweights->topLevelItem(0)) {
                    counterweights->setCurrentItem(first);
                    main->CraneForm->lvCounterweightClick();
                }
            }
            TFormCrane* form = main->CraneForm;
            form->lblAngleSuperstructureClick();
            for (int step = 0; step < crane.slewSteps; ++step)
                form->SpinSuperstructureTopClick();
            form->pgKrandaten->setCurrentIndex(1);
            form->pcAbmessungen->setCurrentIndex(crane.page);
            auto* edit = form->findChild<QLineEdit*>(crane.edit);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End); // a key released in the edit redraws with its number
            QApplication::processEvents();

            // The carrier in its colour in all three views; the red dimension in the front view
            // for a chassis edit, in the plan for an outrigger edit.
            const int chassisColour = 3381759;
            const int superstructureColour = 4227327;
            for (TKranView* view : {form->kvFrontView, form->kvSideView, form->kvTopView}) {
                EXPECT_GT(PaintedCount(view->Bitmap->Image(), chassisColour), 100) << view->objectName().toStdString();
                EXPECT_GT(PaintedCount(view->Bitmap->Image(), superstructureColour), 100) << view->objectName().toStdString();
            }
            TKranView* dimensioned = crane.page == 2 ? form->kvTopView : form->kvFrontView;
            EXPECT_GT(PaintedCount(dimensioned->Bitmap->Image(), clRed), 20);

            if (!folder.isEmpty()) {
                const QString stem = QDir(folder).filePath(QString("%1-%2").arg(crane.name, language->objectName()));
                main->grab().save(stem + ".png");
                for (TKranView* view : {form->kvFrontView, form->kvSideView, form->kvTopView})
                    view->grab().scaled(view->size() * 3).save(stem + "-" + view->objectName() + ".png");
            }
        }
    }
    main->CraneForm->Modified = false;
}
