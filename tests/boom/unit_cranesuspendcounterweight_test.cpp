/*
 * Checks the suspend-counterweight dialog from outside: its captions under two languages and
 * weight units, its start layout, the type combo that swaps the pages of nbSCW, how each way of
 * closing sets Tag, the input filter on its edits, and the pictures it draws. The fixture builds a
 * fresh dialog on top of the main-window fixture and drops it before the main window goes.
 * Language and unit changes go through the main window's database and language object and then
 * need ApplyLanguage on the dialog. Picture tests probe pixels at coordinates worked out from the
 * block's geometry.
 */
#include "boom/unit_cranesuspendcounterweight.h"

#include "app/clanguage.h"
#include "controls/trecordingcanvas.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// Colour the picture's dimension lines and arrows are probed for, held as a plain int like the
// other probe colours.
constexpr int kNavy = 0x800000;

class SuspendCounterweightDialog : public MainWindowTest {
protected:
    // The base SetUp runs first so the main window exists before the dialog is built.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TFormCraneSuspendCounterweight>();
    }
    void TearDown() override
    {
        // The dialog is released before the base tears the main window down, the reverse of SetUp.
        dialog.reset();
        MainWindowTest::TearDown();
    }

    // Collects the five texts ApplyLanguage sets, in a fixed order, so one comparison checks all
    // captions at once.
    QStringList Captions() const
    {
        const TFormCraneSuspendCounterweight& d = *dialog;
        return {d.windowTitle(), d.lblSuspendCounterweight->text(), d.lblStyle->text(), d.btnOK->text(),
                d.btnCancel->text()};
    }

    // Writes '1' into the Unit row of the programm table and changes the language; ApplyLanguage
    // comes last so the dialog rereads both, which turns the weight label's (t) into (klbs).
    void SwitchToGermanAndKlbs()
    {
        main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
        main->Language->SetLanguage(1000);
        dialog->ApplyLanguage();
    }

    std::unique_ptr<TFormCraneSuspendCounterweight> dialog;
};

// Pairs an edit's object name with a pointer to the dialog member holding it, so a loop can check
// that the member is set and that findChild by that name returns the same widget.
struct NamedEdit {
    const char* name;
    QLineEdit* TFormCraneSuspendCounterweight::*member;
};
// The four line edits of the dialog; the start test expects exactly this many QLineEdit children.
const NamedEdit kEdits[] = {
    {"edtSuspendCounterweight", &TFormCraneSuspendCounterweight::edtSuspendCounterweight},
    {"edtSCW1_Length1", &TFormCraneSuspendCounterweight::edtSCW1_Length1},
    {"edtSCW1_Length2", &TFormCraneSuspendCounterweight::edtSCW1_Length2},
    {"edtSCW1_Length3", &TFormCraneSuspendCounterweight::edtSCW1_Length3},
};

TEST_F(SuspendCounterweightDialog, CaptionsFollowLanguageAndWeightUnit)
{
    // Before any switch the captions are English and the weight is in tonnes.
    EXPECT_EQ(Captions(), QStringList({"Suspend Counterweight", "Suspend Counterweight (t):", "Style", "OK", "Cancel"}));
    SwitchToGermanAndKlbs();
    EXPECT_EQ(Captions(), QStringList({"Schwebeballast", "Schwebeballast (klbs):", "Typ", "OK", "Abbruch"}));
}

TEST_F(SuspendCounterweightDialog, StartsEmptyOnTypeZeroWithItsControlsNamed)
{
    const TFormCraneSuspendCounterweight& d = *dialog;
    EXPECT_STREQ(d.metaObject()->className(), "TFormCraneSuspendCounterweight");
    // Tag is 0 until OK is pressed.
    EXPECT_EQ(d.Tag, 0);
    EXPECT_EQ(d.size(), QSize(609, 330));
    // Equal minimum and maximum sizes keep the dialog at its fixed 609 by 330.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowSystemMenuHint);
    // The system menu stays, but neither minimize nor maximize is offered.
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.font().family(), "Tahoma");
    ASSERT_EQ(d.cbbType->count(), 2);
    EXPECT_EQ(d.cbbType->itemText(0), "0");
    EXPECT_EQ(d.cbbType->itemText(1), "1");
    EXPECT_EQ(d.cbbType->currentIndex(), 0);
    EXPECT_EQ(d.nbSCW->count(), 2);
    EXPECT_EQ(d.nbSCW->currentIndex(), 0);
    EXPECT_TRUE(d.nbSCW->widget(0)->children().isEmpty()) << "page \"none\" is empty";
    // A type-0 counterweight keeps its weight, so the weight edit stays open.
    EXPECT_TRUE(d.edtSuspendCounterweight->isEnabled());
    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        // Reads the edit through the member pointer, so a null member fails here before the name
        // lookup.
        QLineEdit* edit = dialog.get()->*e.member;
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(d.findChild<QLineEdit*>(e.name), edit);
        EXPECT_EQ(edit->text(), "");
    }
    // The three length edits sit on page 1, so they show and hide with the type-1 page.
    for (QLineEdit* length : {d.edtSCW1_Length1, d.edtSCW1_Length2, d.edtSCW1_Length3})
        EXPECT_EQ(length->parentWidget(), d.nbSCW->widget(1));
    EXPECT_EQ(d.findChildren<QLineEdit*>().size(), 4);
    // The button panel takes the full width at the bottom: 290 + 40 = 330, the dialog's height.
    EXPECT_EQ(d.pnlButtons->geometry(), QRect(0, 290, 609, 40));
    EXPECT_EQ(d.pnlButtons->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(d.btnOK->parentWidget(), d.pnlButtons);
    EXPECT_EQ(d.btnCancel->parentWidget(), d.pnlButtons);
}

TEST_F(SuspendCounterweightDialog, TypeChangeShowsThePageOfTheItemIndex)
{
    // Each case sets the combo index, runs the handler and names the nbSCW page expected after it.
    struct Case {
        int index, page;
    };
    // No type chosen (-1) shows the empty page, like type 0.
    const Case cases[] = {{1, 1}, {0, 0}, {1, 1}, {-1, 0}};
    // The cases go 1, 0, 1 so every step is a real switch, then -1 to cover an empty selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        dialog->cbbType->setCurrentIndex(c.index);
        // The record class runs the handler by name after setting the index.
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), "cbbTypeChange", Qt::DirectConnection));
        EXPECT_EQ(dialog->nbSCW->currentIndex(), c.page);
    }
}

TEST_F(SuspendCounterweightDialog, UsersChoiceInTheComboSwitchesThePage)
{
    // The dialog must be shown for isVisible to report the page edits and for key clicks to reach
    // the combo.
    dialog->show();
    dialog->cbbType->setFocus();
    // The key moves the combo from 0 to 1 without an explicit handler call, so the combo's own
    // change must switch the page.
    QTest::keyClick(dialog->cbbType, Qt::Key_Down);
    ASSERT_EQ(dialog->cbbType->currentIndex(), 1);
    EXPECT_EQ(dialog->nbSCW->currentIndex(), 1);
    EXPECT_TRUE(dialog->edtSCW1_Length2->isVisible());
    QTest::keyClick(dialog->cbbType, Qt::Key_Up);
    EXPECT_EQ(dialog->nbSCW->currentIndex(), 0);
    EXPECT_FALSE(dialog->edtSCW1_Length2->isVisible());
}

// Each case types 12.5 into the weight edit and then ends the modal loop its own way; only OK may
// leave Tag at 1.
TEST_F(SuspendCounterweightDialog, OnlyOkGivesTagOne)
{
    using Form = TFormCraneSuspendCounterweight;
    struct Case {
        const char* how;
        void (*end)(Form*);
        int tag;
    };
    const Case cases[] = {
        {"OK", [](Form* d) { QTest::mouseClick(d->btnOK, Qt::LeftButton); }, 1},
        {"Cancel", [](Form* d) { QTest::mouseClick(d->btnCancel, Qt::LeftButton); }, 0},
        {"close box", [](Form* d) { d->close(); }, 0},
        {"Escape", [](Form* d) { QTest::keyClick(d->edtSuspendCounterweight, Qt::Key_Escape); }, 0},
        {"Return",
         [](Form* d) {
             QTest::keyClick(d->edtSuspendCounterweight, Qt::Key_Return);
             EXPECT_TRUE(d->isVisible()) << "Return alone ends nothing";
             // Closed through the close box so the modal loop ends and Tag stays 0.
             d->close();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Form form;
        // The steps are handed over before exec because exec does not return until the dialog is
        // closed.
        AnswerNextDialog<Form>([&c](Form* d) {
            QTest::keyClicks(d->edtSuspendCounterweight, "12.5");
            c.end(d);
        });
        form.exec();
        EXPECT_EQ(form.Tag, c.tag);
        EXPECT_FALSE(form.isVisible());
        // The typed text survives every way of closing, Cancel included.
        EXPECT_EQ(form.edtSuspendCounterweight->text(), "12.5");
    }
}

TEST_F(SuspendCounterweightDialog, EveryEditTakesDigitsAndOneSeparatorButNoMinus)
{
    // The German locale stays in force until the guard leaves scope at the end of the test.
    LocaleGuard german(GermanLocale());
    // Type 1 brings the page of the length edits to the front before keys go to them.
    dialog->cbbType->setCurrentIndex(1);
    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        QLineEdit* edit = dialog.get()->*e.member;
        // The minus and the letters dropped, "." becomes the German ",", the second separator is dropped.
        QTest::keyClicks(edit, "-a1.5x,2-");
        EXPECT_EQ(edit->text(), "1,52");
    }
}

TEST(SuspendCounterweightPictures, PictureShowsTheHangingBlockAndItsDimensions)
{
    // Rendered by a free function, without any dialog.
    const QImage picture = SuspendCounterweightPicture();
    ASSERT_EQ(picture.size(), QSize(380, 250));
    // Front face x 110-249, y 110-199; the depth goes back by (60, -40); the hook hangs over the
    // middle of the top face at x 209.
    ExpectPixels(picture, {{180, 155, clSilver},       // front face
                           {209, 90, 0xE0E0E0},        // top face
                           {279, 140, 0xA4A0A0},       // side face
                           {110, 155, clBlack},        // front face's left edge
                           {209, 5, clBlack},          // rope
                           {209, 20, 0xA4A0A0},        // hook block
                           {80, 130, kNavy},           // height line, 30 left of the front
                           {80, 114, kNavy},           // its arrow head at the top
                           {140, 223, kNavy},          // front width line, 24 under the front
                           {92, 110, kNavy},           // the height's extension line
                           {30, 30, clWhite},
                           {350, 235, clWhite}});
    // Depth line, moved 24 off the bottom edge of the side face: (262, 219) to (322, 179).
    EXPECT_TRUE(PaintedNear(picture, 277, 209, kNavy));
    // The two probes lie a quarter and three quarters along that line: (262 + 15, 219 - 10) =
    // (277, 209) and (262 + 45, 219 - 30) = (307, 189).
    EXPECT_TRUE(PaintedNear(picture, 307, 189, kNavy));
    // Slings from the ring under the hook (209, 48) to the front corners.
    EXPECT_TRUE(PaintedNear(picture, 160, 79, clBlack));
    // Each probe is the middle of one sling: x (209 + 110) / 2 ≈ 160 and (209 + 249) / 2 = 229,
    // both at y (48 + 110) / 2 = 79.
    EXPECT_TRUE(PaintedNear(picture, 229, 79, clBlack));
}

TEST(SuspendCounterweightPictures, PictogramIsTheBlockOnAClearBackground)
{
    const QImage pictogram = SuspendCounterweightPictogram();
    ASSERT_EQ(pictogram.size(), QSize(80, 40));
    // Front face x 16-40, y 20-35; the rope at x 34 from the top.
    EXPECT_EQ(PixelColor(pictogram, 28, 28), clSilver);
    EXPECT_EQ(PixelColor(pictogram, 16, 28), clBlack);
    EXPECT_EQ(PixelColor(pictogram, 34, 3), clBlack);
    // Points away from the block must have alpha 0, so the pictogram leaves whatever is under it
    // visible.
    for (const QPoint& p : {QPoint(2, 2), QPoint(78, 38), QPoint(60, 20), QPoint(8, 30)})
        EXPECT_EQ(pictogram.pixelColor(p).alpha(), 0) << p.x() << "," << p.y();
}

TEST_F(SuspendCounterweightDialog, LengthEditsSitOnTheirDimensionLines)
{
    const QRect picture = dialog->imgSCW1->geometry();
    EXPECT_EQ(picture.size(), QSize(380, 250));
    // The image is taken from the label's pixmap so dimension lines can be probed at picture
    // coordinates.
    const QImage image = dialog->imgSCW1->pixmap().toImage();
    struct Case {
        QLineEdit* edit;
        QRect geometry;
        QPoint centre; // in the picture, on the edit's dimension line
    };
    const Case cases[] = {
        {dialog->edtSCW1_Length1, QRect(66, 153, 44, 20), {80, 154}},   // height
        {dialog->edtSCW1_Length2, QRect(165, 222, 44, 20), {179, 223}}, // front width
        {dialog->edtSCW1_Length3, QRect(278, 198, 44, 20), {292, 199}}, // depth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        EXPECT_EQ(c.edit->geometry(), c.geometry);
        EXPECT_TRUE(picture.contains(c.edit->geometry()));
        // The edit's centre is its top-left plus half of 44 by 20; for Length1 (66 + 22, 153 + 10)
        // = (88, 163), minus the picture's top-left gives (80, 154), so the picture sits at (8, 9)
        // in the dialog.
        EXPECT_EQ(c.edit->geometry().topLeft() + QPoint(22, 10) - picture.topLeft(), c.centre);
        EXPECT_TRUE(PaintedNear(image, c.centre.x(), c.centre.y(), kNavy));
        for (const Case& other : cases) {
            if (other.edit != c.edit) {
                // No two length edits may overlap.
                EXPECT_FALSE(c.edit->geometry().intersects(other.edit->geometry()));
            }
        }
    }
}

TEST_F(SuspendCounterweightDialog, TypeItemsShowTheirDigitAndItemOneThePictogram)
{
    struct Case {
        int index;
        bool selected;
        int fill;
        bool pictogram;
    };
    // Item 0 unselected, item 1 unselected, item 1 selected: the fill follows selection, the
    // pictogram follows the index.
    const Case cases[] = {{0, false, clLightYellow, false}, {1, false, clLightYellow, true}, {1, true, clYellow, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TRecordingCanvas canvas;
        // The item painter is called directly with a recording canvas, so its calls can be checked
        // without a real paint.
        dialog->cbbTypeDrawItem(&canvas, c.index, QRect(2, 40, 150, 40), c.selected);
        const std::vector<TCanvasCall> fills = canvas.Calls("FillRect");
        ASSERT_EQ(fills.size(), 1u);
        // The rect (2, 40, 150, 40) comes back as left, top, right, bottom: 2 + 150 = 152, 40 + 40
        // = 80.
        EXPECT_EQ(fills[0].Args, std::vector<int>({2, 40, 152, 80}));
        EXPECT_EQ(fills[0].Brush.Color(), c.fill);
        const std::vector<TCanvasCall> texts = canvas.Calls("TextOut");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, QString::number(c.index));
        EXPECT_EQ(texts[0].Font.Name, "Arial");
        EXPECT_EQ(texts[0].Font.Size, 24);
        EXPECT_EQ(texts[0].Args[0], 10);
        const std::vector<TCanvasCall> draws = canvas.Calls("Draw");
        if (c.pictogram) {
            ASSERT_EQ(draws.size(), 1u);
            // 42 is the item's left 2 plus 40, 40 its top, and 80 by 40 the pictogram's size
            // checked above.
            EXPECT_EQ(draws[0].Args, std::vector<int>({42, 40, 80, 40}));
        } else {
            EXPECT_TRUE(draws.empty());
        }
    }
    // Each row of the open list is 40 pixels high, the height of the item rect.
    EXPECT_EQ(dialog->cbbType->view()->sizeHintForRow(0), 40);
}

// The dialog with the type list open over it, as the user sees it, and where the list lies in it.
struct OpenList {
    QImage Shot;
    QRect List;
};
// Opens the popup, lets pending events run so it is placed and painted, and paints dialog and
// popup into one image at their positions relative to the dialog's origin. The image spans the
// union of both, filled dark grey where neither lies; the painter's scope ends before the image is
// returned, and the popup is hidden again so the next pass starts closed.
OpenList WithOpenList(TFormCraneSuspendCounterweight& dialog)
{
    dialog.cbbType->showPopup();
    QApplication::processEvents();
    QWidget* popup = dialog.cbbType->view()->window();
    const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    const QRect list(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->size());
    QImage shot(QRect(QPoint(0, 0), dialog.size()).united(list).size(), QImage::Format_RGB32);
    shot.fill(Qt::darkGray);
    {
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, dialog.grab());
        painter.drawPixmap(list.topLeft(), popup->grab());
    }
    dialog.cbbType->hidePopup();
    return {shot, list};
}

// With PELVANO_SCREENSHOTS set to a folder the dialog is saved there with its type list open, in
// English (t) and German (klbs), and closed as suspendcounterweight_<language>_closed.png.
TEST_F(SuspendCounterweightDialog, OpenTypeListShowsBothItemsOverTheBlockPage)
{
    // An empty or unset variable means nothing is saved.
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    dialog->show();
    // Type 1 and sample values put the block page with filled edits behind the open list.
    dialog->cbbType->setCurrentIndex(1);
    dialog->edtSuspendCounterweight->setText("12.5");
    dialog->edtSCW1_Length1->setText("1.2");
    dialog->edtSCW1_Length2->setText("2.4");
    dialog->edtSCW1_Length3->setText("0.8");
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        if (QString(language) == "de")
            SwitchToGermanAndKlbs();
        // The closed view is grabbed first, before WithOpenList opens the popup.
        const QImage closed = dialog->grab().toImage();
        const auto [shot, list] = WithOpenList(*dialog);
        // Two rows of 40 pixels need at least 80.
        ASSERT_GE(list.height(), 80);
        // Item 0 light yellow with its digit, item 1 (the current one) yellow with the block's
        // pictogram: silver 40 + 28 pixels in.
        const int x = list.x() + 2;
        // With two equal rows, the middle of the list is the top of item 1.
        const int row1 = list.y() + list.height() / 2;
        EXPECT_TRUE(PaintedNear(shot, x + 20, list.y() + 6, clLightYellow, 3));
        EXPECT_TRUE(PaintedNear(shot, x + 20, row1 + 6, clYellow, 3));
        EXPECT_TRUE(PaintedNear(shot, x + 40 + 28, row1 + 20, clSilver, 6));
        if (!folder.isEmpty()) {
            shot.save(QDir(folder).filePath(QString("suspendcounterweight_%1.png").arg(language)));
            closed.save(QDir(folder).filePath(QString("suspendcounterweight_%1_closed.png").arg(language)));
        }
    }
}

} // namespace
