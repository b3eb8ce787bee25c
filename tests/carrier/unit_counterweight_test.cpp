#include "carrier/unit_counterweight.h"

#include "app/clanguage.h"
#include "controls/trecordingcanvas.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

class CounterweightDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TFormCounterweight>();
    }
    void TearDown() override
    {
        dialog.reset();
        MainWindowTest::TearDown();
    }

    QStringList Captions() const
    {
        const TFormCounterweight& d = *dialog;
        return {d.windowTitle(),    d.lblTitle->text(),     d.lblCounterweight->text(), d.lblWeightType->text(),
                d.lblStyle->text(), d.pnlTitleType->text(), d.pnlTitlePosition->text(), d.spHelp->text(),
                d.sbCancel->text(), d.sbOK->text(),         d.cbStacked->text()};
    }

    std::unique_ptr<TFormCounterweight> dialog;
};

// The 26 number edits, by the names the owner reads them by, with their members.
struct NamedEdit {
    const char* name;
    QLineEdit* TFormCounterweight::*member;
};
const NamedEdit kEdits[] = {
    {"edtCounterweight", &TFormCounterweight::edtCounterweight},
    {"edtStackLength", &TFormCounterweight::edtStackLength},
    {"edtStackHeight", &TFormCounterweight::edtStackHeight},
    {"edt1Width", &TFormCounterweight::edt1Width},
    {"edt1Radius1", &TFormCounterweight::edt1Radius1},
    {"edt1Radius2", &TFormCounterweight::edt1Radius2},
    {"edt2Width", &TFormCounterweight::edt2Width},
    {"edt2Radius", &TFormCounterweight::edt2Radius},
    {"edt2Length", &TFormCounterweight::edt2Length},
    {"edt3Width", &TFormCounterweight::edt3Width},
    {"edt3Length1", &TFormCounterweight::edt3Length1},
    {"edt3Length2", &TFormCounterweight::edt3Length2},
    {"edt3Width2", &TFormCounterweight::edt3Width2},
    {"edt3Radius1", &TFormCounterweight::edt3Radius1},
    {"edt3Radius2", &TFormCounterweight::edt3Radius2},
    {"edt4Width", &TFormCounterweight::edt4Width},
    {"edt4Length", &TFormCounterweight::edt4Length},
    {"edt5Width", &TFormCounterweight::edt5Width},
    {"edt5Width2", &TFormCounterweight::edt5Width2},
    {"edt5Length1", &TFormCounterweight::edt5Length1},
    {"edt5Length2", &TFormCounterweight::edt5Length2},
    {"edt5Radius", &TFormCounterweight::edt5Radius},
    {"edtPositionX", &TFormCounterweight::edtPositionX},
    {"edtHeight", &TFormCounterweight::edtHeight},
    {"edtHeight2", &TFormCounterweight::edtHeight2},
    {"edtPositionY", &TFormCounterweight::edtPositionY},
};

TEST_F(CounterweightDialog, CaptionsFollowLanguageAndUnit)
{
    EXPECT_EQ(Captions(), QStringList({"Counterweight", "Counterweight", "Counterweight:", "t",
                                       "Style:", " Drawing style", " Position", "Help", "Cancel", "OK", "Stacked"}));

    main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    main->Language->SetLanguage(1000);
    dialog->ApplyLanguage();
    EXPECT_EQ(Captions(), QStringList({"Gegengewicht", "Gegengewicht", "Gegengewicht:", "klbs", "Typ:", " Darstellung",
                                       " Position", "Hilfe", "Abbruch", "OK", "Gestapelt"}));
}

TEST_F(CounterweightDialog, StartsEmptyOnStyleZeroWithItsControlsNamed)
{
    EXPECT_STREQ(dialog->metaObject()->className(), "TFormCounterweight");
    EXPECT_EQ(dialog->Tag, 0);
    EXPECT_EQ(dialog->size(), QSize(778, 333));
    ASSERT_EQ(dialog->cboStyle->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog->cboStyle->itemText(i), QString::number(i));
    EXPECT_EQ(dialog->cboStyle->currentIndex(), 0);
    EXPECT_EQ(dialog->nbStyles->count(), 6);
    EXPECT_EQ(dialog->nbStyles->currentIndex(), 0);
    EXPECT_EQ(dialog->nbPosition->count(), 2);
    EXPECT_EQ(dialog->nbPosition->currentIndex(), 0);
    EXPECT_TRUE(dialog->pnlStacked->isHidden());
    EXPECT_FALSE(dialog->cbStacked->isChecked());
    EXPECT_TRUE(dialog->spHelp->isHidden());

    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        QLineEdit* edit = dialog.get()->*e.member;
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(e.name), edit);
        EXPECT_EQ(edit->text(), "");
    }
    for (const char* name :
         {"cboStyle", "lblWeightType", "cbStacked", "pnlStacked", "nbStyles", "nbPosition", "lblCounterweight",
          "lblStyle", "pnlTitleType", "pnlTitlePosition", "spHelp", "sbCancel", "sbOK", "Panel2"})
        EXPECT_NE(dialog->findChild<QWidget*>(name), nullptr) << name;
}

TEST_F(CounterweightDialog, LateralPositionEditIsHiddenUnderItsPanel)
{
    QLineEdit* y = dialog->edtPositionY;
    EXPECT_EQ(y->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(y->parentWidget(), dialog->Panel2->parentWidget());
    EXPECT_TRUE(dialog->Panel2->geometry().contains(y->geometry()));
    // The panel lies above the edit in the page's stacking order, which lists children bottom first.
    const QObjectList order = y->parentWidget()->children();
    EXPECT_GT(order.indexOf(dialog->Panel2), order.indexOf(y));
    // The edits that are shown lie above the panel.
    for (QLineEdit* shown : {dialog->edtPositionX, dialog->edtHeight, dialog->edtHeight2})
        EXPECT_FALSE(dialog->Panel2->geometry().intersects(shown->geometry())) << shown->objectName().toStdString();
}

TEST_F(CounterweightDialog, StyleChangeSwitchesBothNotebooks)
{
    struct Case {
        int index, stylePage, positionPage;
    };
    // No style (-1) shows the empty pages like style 0.
    const Case cases[] = {{3, 3, 1}, {0, 0, 0}, {5, 5, 1}, {-1, 0, 0}, {1, 1, 1}, {2, 2, 1}, {4, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        dialog->cboStyle->setCurrentIndex(c.index);
        // The owner runs the handler by name after setting the index, with the combo as sender.
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "cboStyleChange", Qt::DirectConnection,
                                              Q_ARG(QObject*, dialog->cboStyle)));
        EXPECT_EQ(dialog->nbStyles->currentIndex(), c.stylePage);
        EXPECT_EQ(dialog->nbPosition->currentIndex(), c.positionPage);
    }

    // Another sender changes nothing, and neither does setting the index from code alone.
    dialog->cboStyle->setCurrentIndex(2);
    dialog->cboStyleChange(dialog->cbStacked);
    dialog->cboStyleChange(nullptr);
    EXPECT_EQ(dialog->nbStyles->currentIndex(), 4);
    EXPECT_EQ(dialog->nbPosition->currentIndex(), 1);
}

TEST_F(CounterweightDialog, UsersChoiceInTheComboSwitchesThePages)
{
    dialog->show();
    dialog->cboStyle->setFocus();
    QTest::keyClick(dialog->cboStyle, Qt::Key_Down);
    ASSERT_EQ(dialog->cboStyle->currentIndex(), 1);
    EXPECT_EQ(dialog->nbStyles->currentIndex(), 1);
    EXPECT_EQ(dialog->nbPosition->currentIndex(), 1);
    EXPECT_EQ(dialog->nbStyles->currentWidget()->findChild<QLineEdit*>("edt1Radius2"), dialog->edt1Radius2);

    QTest::keyClick(dialog->cboStyle, Qt::Key_Up);
    ASSERT_EQ(dialog->cboStyle->currentIndex(), 0);
    EXPECT_EQ(dialog->nbStyles->currentIndex(), 0);
    EXPECT_EQ(dialog->nbPosition->currentIndex(), 0);
}

TEST_F(CounterweightDialog, StackedBoxShowsItsPanel)
{
    dialog->show();
    const QPoint box(8, dialog->cbStacked->height() / 2);
    QTest::mouseClick(dialog->cbStacked, Qt::LeftButton, {}, box);
    EXPECT_TRUE(dialog->cbStacked->isChecked());
    EXPECT_TRUE(dialog->pnlStacked->isVisible());
    QTest::mouseClick(dialog->cbStacked, Qt::LeftButton, {}, box);
    EXPECT_FALSE(dialog->pnlStacked->isVisible());

    // Ticked from code (as when an edited counterweight is filled in) it shows the panel too.
    dialog->cbStacked->setChecked(true);
    EXPECT_TRUE(dialog->pnlStacked->isVisible());
    dialog->cbStacked->setChecked(false);
    EXPECT_FALSE(dialog->pnlStacked->isVisible());
}

TEST_F(CounterweightDialog, OnlyOkGivesTagOne)
{
    struct Case {
        const char* how;
        void (*end)(TFormCounterweight*);
        int tag;
    };
    const Case cases[] = {
        {"OK", [](TFormCounterweight* d) { d->sbOK->click(); }, 1},
        {"Cancel", [](TFormCounterweight* d) { d->sbCancel->click(); }, 0},
        {"title bar", [](TFormCounterweight* d) { d->close(); }, 0},
        {"Escape", [](TFormCounterweight* d) { QTest::keyClick(d->edtCounterweight, Qt::Key_Escape); }, 0},
        {"Return",
         [](TFormCounterweight* d) {
             QTest::keyClick(d->edtCounterweight, Qt::Key_Return);
             d->close(); // Return alone ends nothing: there is no default button
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TFormCounterweight form;
        AnswerNextDialog<TFormCounterweight>([&c](TFormCounterweight* d) {
            QTest::keyClicks(d->edtCounterweight, "12.5");
            c.end(d);
        });
        form.exec();
        EXPECT_EQ(form.Tag, c.tag);
        EXPECT_EQ(form.edtCounterweight->text(), "12.5");
    }
}

TEST_F(CounterweightDialog, EveryNumberEditTakesDigitsOneSeparatorAndALeadingMinus)
{
    LocaleGuard german(GermanLocale());
    const QList<QLineEdit*> all = dialog->findChildren<QLineEdit*>();
    EXPECT_EQ(all.size(), int(std::size(kEdits))) << "no edit beyond the number edits";
    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        QLineEdit* edit = dialog.get()->*e.member;
        // "a" and "x" dropped, "." becomes the German ",", the second separator is dropped, a "-"
        // after the first digit is dropped.
        QTest::keyClicks(edit, "-a1.5x,2-");
        EXPECT_EQ(edit->text(), "-1,52");
    }
}

// The item drawn as the open list and the closed box draw it.
QImage RenderedItem(TFormCounterweight& dialog, int index, bool selected)
{
    return Render(120, 40, [&](TCanvas& c) { dialog.cboStyleDrawItem(&c, index, QRect(0, 0, 120, 40), selected); });
}

TEST_F(CounterweightDialog, StyleItemsAreYellowWithThePictogramTwentyPixelsIn)
{
    const QImage selected = RenderedItem(*dialog, 4, true);
    const QImage other = RenderedItem(*dialog, 4, false);
    // Style 4's pictogram is the rectangle x 10 to 70, y 3 to 27 (see the pictogram test), drawn
    // 20 pixels in: its left edge at x 30, its right edge at x 90.
    ExpectPixels(selected, {{5, 20, clYellow},
                            {60, 15, clYellow},
                            {30, 15, clBlack},
                            {90, 15, clBlack},
                            {60, 3, clBlack},
                            {115, 35, clYellow}});
    ExpectPixels(other, {{5, 20, clLightYellow}, {60, 15, clLightYellow}, {30, 15, clBlack}, {60, 27, clBlack}});
    EXPECT_EQ(PaintedBounds(RenderedItem(*dialog, 0, false), clLightYellow), QRect()) << "style 0: no picture";

    // The same through the recording canvas, for an item lower in the list.
    TRecordingCanvas canvas;
    dialog->cboStyleDrawItem(&canvas, 2, QRect(3, 80, 100, 40), false);
    ASSERT_EQ(canvas.Calls().size(), 2u);
    EXPECT_EQ(canvas.Calls()[0].Name, "FillRect");
    EXPECT_EQ(canvas.Calls()[0].Args, std::vector<int>({3, 80, 103, 120}));
    EXPECT_EQ(canvas.Calls()[0].Brush.Color(), clLightYellow);
    EXPECT_EQ(canvas.Calls()[1].Name, "Draw");
    EXPECT_EQ(canvas.Calls()[1].Args, std::vector<int>({23, 80, 80, 40}));
}

TEST_F(CounterweightDialog, ComboDrawsItsItemsAtFortyPixels)
{
    QComboBox* combo = dialog->cboStyle;
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 40);
    EXPECT_GE(combo->height(), 40);
    dialog->show();
    const QImage none = combo->grab().toImage();
    combo->setCurrentIndex(4);
    const QImage rectangle = combo->grab().toImage();
    EXPECT_EQ(PaintedCount(none, clBlack), 0);
    // The rectangle's outline: 61 + 61 + 23 + 23 pixels less the four shared corners, 164 at the least.
    EXPECT_GE(PaintedCount(rectangle, clBlack), 160);
    EXPECT_TRUE(PaintedNear(rectangle, 40, 20, clLightYellow, 10) || PaintedNear(rectangle, 40, 20, clYellow, 10));
}

TEST(CounterweightPictures, PictogramsShowThePlanShapeOfEachStyle)
{
    // Pictogram frame: 2 pixels per tenth of a metre, slewing centre at (40, -59), lateral across.
    // The samples are 3 m wide, so the sides lie at x = 40 -+ 15 x 2 = 10 and 70.
    struct Case {
        int style;
        std::vector<QPoint> lines; // on the outline
        std::vector<QPoint> clear; // inside or outside it
    };
    const Case cases[] = {
        // Ring sector R1 4.8, R2 3.6: rear arc's back at -59 + 96 = 37, front arc's back at
        // -59 + 72 = 13, inside between them.
        {1, {{10, 20}, {70, 20}, {40, 13}, {40, 36}}, {{40, 25}, {40, 8}, {5, 20}}},
        // Straight front 3.2 behind the axis: y = -59 + 64 = 5; rear arc R1 4.5 at -59 + 90 = 31.
        {2, {{40, 5}, {10, 15}, {40, 30}}, {{40, 18}, {40, 2}}},
        // Tapered: front at -59 + trunc(2 x 31.486) = 3, corners at 40 -+ 22; the notch of R2
        // 3.25 reaches -59 + 65 = 6 and cuts the front between 40 -+ trunc(2 x 8.06) = 24 and 56.
        {3, {{60, 3}, {20, 3}, {40, 5}, {10, 20}}, {{40, 3}, {40, 12}}},
        // Rectangle: front 3.1 and rear 4.3 behind the axis, y = -59 + 62 = 3 and -59 + 86 = 27.
        {4, {{10, 15}, {70, 15}, {40, 3}, {40, 27}}, {{40, 15}, {40, 30}}},
        // Tapered without the notch: the front edge runs through.
        {5, {{60, 3}, {40, 3}, {20, 3}, {10, 20}}, {{40, 6}, {40, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QImage image = CounterweightPictogram(c.style);
        ASSERT_EQ(image.size(), QSize(80, 40));
        for (const QPoint& p : c.lines)
            EXPECT_TRUE(PaintedNear(image, p.x(), p.y(), clBlack, 1)) << p.x() << "," << p.y();
        for (const QPoint& p : c.clear)
            EXPECT_EQ(image.pixelColor(p).alpha(), 0) << p.x() << "," << p.y();
    }
    const QImage blank = CounterweightPictogram(0);
    ASSERT_EQ(blank.size(), QSize(80, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(blank.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

TEST(CounterweightPictures, StylePicturesFillTheShapeUnderTheirDimensions)
{
    // Picture frame: 3 pixels per tenth, slewing centre (100, 16); style 4's rectangle spans
    // x 100 -+ 45 and y 16 + 93 = 109 to 16 + 129 = 145.
    const QImage rectangle = CounterweightStylePicture(4);
    ASSERT_EQ(rectangle.size(), QSize(200, 200));
    ExpectPixels(rectangle, {{100, 127, clSilver}, {55, 127, clBlack}, {100, 109, clBlack}, {100, 60, clWhite}});
    // Style 1's ring sector: silver between the front arc (16 + 108 = 124 at the back) and the rear
    // arc (16 + 144 = 160).
    const QImage ring = CounterweightStylePicture(1);
    ExpectPixels(ring, {{70, 140, clSilver}, {70, 110, clWhite}});
    EXPECT_EQ(PaintedBounds(CounterweightStylePicture(0)), QRect());
}

TEST_F(CounterweightDialog, StyleEditsSitOnTheirPictureApartFromEachOther)
{
    for (int style = 1; style < 6; ++style) {
        SCOPED_TRACE(style);
        QWidget* page = dialog->nbStyles->widget(style);
        const QList<QLabel*> pictures = page->findChildren<QLabel*>();
        ASSERT_EQ(pictures.size(), 1);
        const QRect picture = pictures[0]->geometry();
        EXPECT_EQ(picture.size(), QSize(200, 200));
        const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
        EXPECT_FALSE(edits.isEmpty());
        for (QLineEdit* edit : edits) {
            EXPECT_TRUE(picture.contains(edit->geometry())) << edit->objectName().toStdString();
            EXPECT_TRUE(edit->objectName().startsWith(QStringLiteral("edt%1").arg(style)));
            for (QLineEdit* other : edits) {
                if (other != edit) {
                    EXPECT_FALSE(edit->geometry().intersects(other->geometry()))
                        << edit->objectName().toStdString() << " " << other->objectName().toStdString();
                }
            }
        }
    }
}


// Each style as the user fills it in, stacked: with PELVANO_SCREENSHOTS set to a folder the dialog is
// saved there as counterweight-<style>.png for a look by eye.
TEST_F(CounterweightDialog, EachStyleShowsItsPageAndPicture)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    dialog->show();
    for (int style = 0; style <= 5; ++style) {
        SCOPED_TRACE(style);
        dialog->cboStyle->setCurrentIndex(style);
        dialog->cboStyleChange(dialog->cboStyle);
        dialog->cbStacked->setChecked(true);
        dialog->edtCounterweight->setText("12.5");
        QApplication::processEvents();
        EXPECT_EQ(dialog->nbStyles->currentIndex(), style);
        EXPECT_EQ(dialog->nbPosition->currentIndex(), style == 0 ? 0 : 1);
        EXPECT_TRUE(dialog->pnlStacked->isVisible());
        const QImage shown = dialog->grab().toImage();
        EXPECT_EQ(shown.size(), QSize(778, 333));
        if (!folder.isEmpty())
            shown.save(QDir(folder).filePath(QString("counterweight-%1.png").arg(style)));
    }
}

} // namespace
