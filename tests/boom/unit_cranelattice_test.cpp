/*
 * Tests the lattice boom crane dialog and the picture and pictogram functions its style pages use.
 * The fixture builds a fresh TFormCraneLattice on top of the main window fixture for each test.
 * The tests cover the dialog's starting controls and layout, caption translation, and how the two
 * style combos switch their stacked pages. They also cover the checks on the operating mode name
 * when OK is pressed, the Tag left by each way of closing, key filtering in the edits, edit
 * placement over the pictures, the drawn images, owner-drawn combo items and optional screenshots.
 * The kEdits table ties each number edit to its group and style page, and several tests walk
 * through it.
 */
#include "boom/unit_cranelattice.h"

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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// Colour that dimension lines and arcs are drawn in; each edit must sit near a pixel of this
// colour and may cover only this colour or white.
constexpr int kNavy = 0x800000;

class LatticeDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Built after the base SetUp and released before the base TearDown, so the dialog exists
        // only while the fixture's main window does.
        dialog = std::make_unique<TFormCraneLattice>();
    }
    void TearDown() override
    {
        dialog.reset();
        MainWindowTest::TearDown();
    }

    // Returns the eight caption texts in a fixed order so that one list comparison checks a whole
    // translation; both style labels are included, which is why "Style" appears twice in the
    // expected list.
    QStringList Captions() const
    {
        const TFormCraneLattice& d = *dialog;
        return {
            d.windowTitle(),        d.btnOK->text(),   d.btnCancel->text(),        d.lblOperationMode->text(),
            d.grpMainBoom->title(), d.grpJib->title(), d.lblMainBoomStyle->text(), d.lblJibStyle->text()};
    }

    std::unique_ptr<TFormCraneLattice> dialog;
};

// The number edits by the names the record reads them by, with the page of the style they belong to.
struct NamedEdit {
    const char* name;
    // Pointer to member, so the same table reaches the edit on any dialog instance through ->*.
    QLineEdit* TFormCraneLattice::*member;
    // Selects nbJib when true and nbMainBoom when false.
    bool jib;
    // Page index in that group's stacked widget; it starts at 1 because page 0 is the empty page
    // for style 0.
    int style;
};
// 13 main boom edits over styles 1 to 3 (3, 5 and 5) and 13 jib edits over styles 1 to 4 (3, 2, 4
// and 4).
const NamedEdit kEdits[] = {
    {"edtMain1_Length1", &TFormCraneLattice::edtMain1_Length1, false, 1},
    {"edtMain1_Length2", &TFormCraneLattice::edtMain1_Length2, false, 1},
    {"edtMain1_Angle1", &TFormCraneLattice::edtMain1_Angle1, false, 1},
    {"edtMain2_Length1", &TFormCraneLattice::edtMain2_Length1, false, 2},
    {"edtMain2_Length2", &TFormCraneLattice::edtMain2_Length2, false, 2},
    {"edtMain2_Length3", &TFormCraneLattice::edtMain2_Length3, false, 2},
    {"edtMain2_Length4", &TFormCraneLattice::edtMain2_Length4, false, 2},
    {"edtMain2_Length5", &TFormCraneLattice::edtMain2_Length5, false, 2},
    {"edtMain3_Length1", &TFormCraneLattice::edtMain3_Length1, false, 3},
    {"edtMain3_Length2", &TFormCraneLattice::edtMain3_Length2, false, 3},
    {"edtMain3_Length3", &TFormCraneLattice::edtMain3_Length3, false, 3},
    {"edtMain3_Length4", &TFormCraneLattice::edtMain3_Length4, false, 3},
    {"edtMain3_Length5", &TFormCraneLattice::edtMain3_Length5, false, 3},
    {"edtJib1_Length1", &TFormCraneLattice::edtJib1_Length1, true, 1},
    {"edtJib1_Length2", &TFormCraneLattice::edtJib1_Length2, true, 1},
    {"edtJib1_Angle1", &TFormCraneLattice::edtJib1_Angle1, true, 1},
    {"edtJib2_Length1", &TFormCraneLattice::edtJib2_Length1, true, 2},
    {"edtJib2_Angle1", &TFormCraneLattice::edtJib2_Angle1, true, 2},
    {"edtJib3_Length1", &TFormCraneLattice::edtJib3_Length1, true, 3},
    {"edtJib3_Length2", &TFormCraneLattice::edtJib3_Length2, true, 3},
    {"edtJib3_Angle1", &TFormCraneLattice::edtJib3_Angle1, true, 3},
    {"edtJib3_Angle2", &TFormCraneLattice::edtJib3_Angle2, true, 3},
    {"edtJib4_Length1", &TFormCraneLattice::edtJib4_Length1, true, 4},
    {"edtJib4_Length2", &TFormCraneLattice::edtJib4_Length2, true, 4},
    {"edtJib4_Angle1", &TFormCraneLattice::edtJib4_Angle1, true, 4},
    {"edtJib4_Angle2", &TFormCraneLattice::edtJib4_Angle2, true, 4},
};

TEST_F(LatticeDialog, StartsOnStyleZeroWithItsControlsNamed)
{
    EXPECT_STREQ(dialog->metaObject()->className(), "TFormCraneLattice");
    EXPECT_EQ(dialog->Tag, 0);
    EXPECT_EQ(dialog->size(), QSize(727, 411));
    EXPECT_EQ(dialog->edtOperationMode->text(), "");
    // The main combo offers styles 0 to 3 and the jib combo 0 to 4; each stacked widget must have
    // exactly one page per item.
    const QStringList mainItems{"0", "1", "2", "3"}, jibItems{"0", "1", "2", "3", "4"};
    for (auto [combo, book, items] : {std::tuple{dialog->cbbMainBoomStyle, dialog->nbMainBoom, mainItems},
                                      std::tuple{dialog->cbbJibStyle, dialog->nbJib, jibItems}}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        EXPECT_EQ(texts, items);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(book->count(), items.size());
        EXPECT_EQ(book->currentIndex(), 0);
        // Style 0 stands for no arrangement, so its page carries no child widgets at all.
        EXPECT_TRUE(book->widget(0)->findChildren<QWidget*>().isEmpty()) << "page 0 is empty";
    }
    // Each edit is found by its name and lies on the page of its style.
    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        QLineEdit* edit = dialog.get()->*e.member;
        ASSERT_NE(edit, nullptr);
        // The object name must find the very same edit as the field, so the name and the member
        // stay in step.
        EXPECT_EQ(dialog->findChild<QLineEdit*>(e.name), edit);
        // The edit's direct parent must be the page of its style, so switching pages shows and
        // hides it with that style.
        EXPECT_EQ(edit->parentWidget(), (e.jib ? dialog->nbJib : dialog->nbMainBoom)->widget(e.style));
        EXPECT_EQ(edit->text(), "");
    }
    // Every fixed control must be findable by name, not only the number edits.
    for (const char* name :
         {"lblOperationMode", "edtOperationMode", "grpMainBoom", "lblMainBoomStyle", "cbbMainBoomStyle",
          "nbMainBoom", "grpJib", "lblJibStyle", "cbbJibStyle", "nbJib", "pnlButtons", "btnOK", "btnCancel"})
        EXPECT_NE(dialog->findChild<QWidget*>(name), nullptr) << name;
    // The groups side by side under the name, the buttons on the panel below them.
    EXPECT_LT(dialog->edtOperationMode->geometry().bottom(), dialog->grpMainBoom->y());
    EXPECT_LT(dialog->grpMainBoom->geometry().right(), dialog->grpJib->x());
    EXPECT_EQ(dialog->grpMainBoom->y(), dialog->grpJib->y());
    EXPECT_LT(dialog->grpJib->geometry().bottom(), dialog->pnlButtons->y());
    EXPECT_EQ(dialog->btnOK->parentWidget(), dialog->pnlButtons);
    EXPECT_EQ(dialog->btnCancel->parentWidget(), dialog->pnlButtons);
}

TEST_F(LatticeDialog, CaptionsFollowTheLanguage)
{
    EXPECT_EQ(Captions(), QStringList({"Lattice boom crane", "OK", "Cancel", "Operating mode:", "Main boom",
                                       "Boom extension", "Style", "Style"}));
    // 1000 selects the German texts expected below; the captions are read again by calling
    // ApplyLanguage after the switch.
    main->Language->SetLanguage(1000);
    dialog->ApplyLanguage();
    EXPECT_EQ(Captions(), QStringList({"Gittermastkran", "OK", "Abbruch", "Betriebsart:", "Hauptausleger",
                                       "Auslegerverlängerung", "Typ", "Typ"}));
}

TEST_F(LatticeDialog, StyleChangeShowsThePageOfTheItem)
{
    struct Case {
        bool jib;
        int index, page;
    };
    // No item (-1) shows the empty page like style 0.
    const Case cases[] = {{false, 2, 2}, {false, 3, 3}, {false, -1, 0}, {false, 1, 1}, {false, 0, 0},
                          {true, 4, 4},  {true, 1, 1},  {true, -1, 0},  {true, 3, 3},  {true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.jib ? "jib " : "main ") << c.index);
        QComboBox* combo = c.jib ? dialog->cbbJibStyle : dialog->cbbMainBoomStyle;
        QStackedWidget* book = c.jib ? dialog->nbJib : dialog->nbMainBoom;
        // An index of -1 leaves the combo with no current item.
        combo->setCurrentIndex(c.index);
        // The record's filling runs the handler by name after setting the index.
        ASSERT_TRUE(QMetaObject::invokeMethod(
            dialog.get(), c.jib ? "cbbJibStyleChange" : "cbbMainBoomStyleChange", Qt::DirectConnection));
        EXPECT_EQ(book->currentIndex(), c.page);
    }
    // The other group's page stays.
    EXPECT_EQ(dialog->nbMainBoom->currentIndex(), 0);

    // The user's choice in the combo switches the page as well.
    dialog->show();
    dialog->cbbMainBoomStyle->setFocus();
    // With focus on the combo, Down moves from item 0 to item 1, which must bring up page 1, the
    // page holding edtMain1_Angle1.
    QTest::keyClick(dialog->cbbMainBoomStyle, Qt::Key_Down);
    EXPECT_EQ(dialog->nbMainBoom->currentIndex(), 1);
    EXPECT_EQ(dialog->nbMainBoom->currentWidget(), dialog->edtMain1_Angle1->parentWidget());
}

TEST_F(LatticeDialog, OkRefusesABlankNameAndSeparatorsAndStaysOpen)
{
    // The label text follows the colon with no blank between them.
    const QString fill = "Please fill-in the following boxes:Operating mode";
    const QString separators =
        "The operating mode must not contain a comma (,), a semicolon (;) or a colon (:).";
    struct Case {
        const char* name;
        QString message;
    };
    // Blank-only input gets the same message as empty input, so the name is trimmed before the
    // emptiness check.
    const Case cases[] = {
        {"", fill}, {"   ", fill}, {"A,B", separators}, {"A;B", separators}, {"A:B", separators}};
    dialog->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on each pass so that the size check counts only this click's message.
        prompt.shown.clear();
        dialog->edtOperationMode->setText(c.name);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        // Exactly one error per refused click, and the dialog must stay open with Tag 0 and the
        // typed text left as it was.
        ASSERT_EQ(prompt.shown.size(), 1);
        EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(prompt.shown[0].text, c.message);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Tag, 0);
        EXPECT_EQ(dialog->edtOperationMode->text(), c.name);
    }

    // The German message reads the same way, without a blank between its two texts.
    main->Language->SetLanguage(1000);
    prompt.shown.clear();
    dialog->edtOperationMode->setText(" ");
    // Calls the handler directly; the language switch alone is enough for the German message.
    dialog->btnOKClick();
    EXPECT_EQ(prompt.lastText(), "Bitte füllen Sie folgende Eingabefelder aus:Betriebsart");
}

TEST_F(LatticeDialog, OnlyOkWithAUsableNameGivesTagOne)
{
    struct Case {
        const char* how;
        const char* name;
        void (*end)(TFormCraneLattice*);
        int tag;
    };
    // Only the two OK cases expect Tag 1; " x " is accepted because only its trimmed form must be
    // non-empty.
    const Case cases[] = {
        {"OK", "M#1", [](TFormCraneLattice* d) { d->btnOK->click(); }, 1},
        {"OK with blanks around", " x ", [](TFormCraneLattice* d) { d->btnOK->click(); }, 1},
        {"Cancel", "M#1", [](TFormCraneLattice* d) { d->btnCancel->click(); }, 0},
        {"close box", "M#1", [](TFormCraneLattice* d) { d->close(); }, 0},
        {"Escape", "M#1", [](TFormCraneLattice* d) { QTest::keyClick(d->edtOperationMode, Qt::Key_Escape); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh form per case, so a Tag left by an earlier case cannot leak into the next one.
        TFormCraneLattice form;
        // AnswerNextDialog gets the steps to run on the form while exec is running: the name is
        // typed key by key, then the case's ending is applied.
        AnswerNextDialog<TFormCraneLattice>([&c](TFormCraneLattice* d) {
            QTest::keyClicks(d->edtOperationMode, c.name);
            c.end(d);
        });
        form.exec();
        EXPECT_EQ(form.Tag, c.tag);
        EXPECT_FALSE(form.isVisible());
        // Even an accepted " x " keeps its blanks in the edit.
        EXPECT_EQ(form.edtOperationMode->text(), c.name) << "the name is kept as typed";
    }
    // No case shows a message, including Cancel, the close box and Escape with a valid name.
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(LatticeDialog, NumberEditsTakeASignedNumberTheNameAnyKey)
{
    // German locale, so the decimal separator the edits produce is ",".
    LocaleGuard german(GermanLocale());
    for (const NamedEdit& e : kEdits) {
        SCOPED_TRACE(e.name);
        QLineEdit* edit = dialog.get()->*e.member;
        // "a" and "x" dropped, "." becomes the German ",", the second separator is dropped, a "-"
        // after the first digit is dropped.
        QTest::keyClicks(edit, "-a1.5x,2-");
        // Trace: "-" kept at the start, "a" dropped, "1", "." turned into ",", "5", "x" dropped,
        // "," dropped as a second separator, "2", final "-" dropped, giving "-1,52".
        EXPECT_EQ(edit->text(), "-1,52");
    }
    QTest::keyClicks(dialog->edtOperationMode, "SW-a.1,x");
    // The operating mode edit has no filter, so every typed character stays.
    EXPECT_EQ(dialog->edtOperationMode->text(), "SW-a.1,x");
}

// The rectangle of a widget on a style page in the coordinates of that page's picture.
QRect InPicture(const QWidget* widget, const QLabel* picture)
{
    // The edit and the picture label share the page as parent, so subtracting the picture's
    // position gives picture coordinates; for example, an edit at (150, 40) over a picture at (10,
    // 5) maps to (140, 35).
    return widget->geometry().translated(-picture->pos());
}

TEST_F(LatticeDialog, EditsSitOnTheirPictureAtADimension)
{
    for (QStackedWidget* book : {dialog->nbMainBoom, dialog->nbJib}) {
        // Starts at 1 because page 0 carries no picture and no edits.
        for (int style = 1; style < book->count(); ++style) {
            SCOPED_TRACE(testing::Message() << book->objectName().toStdString() << " " << style);
            QWidget* page = book->widget(style);
            QLabel* picture = nullptr;
            QList<QLabel*> degrees;
            for (QLabel* label : page->findChildren<QLabel*>()) {
                // Labels without a pixmap are taken as the degree labels; the one with a pixmap is
                // the picture.
                if (label->pixmap().isNull())
                    degrees << label;
                else
                    picture = label;
            }
            ASSERT_NE(picture, nullptr);
            const QImage image = picture->pixmap().toImage();
            EXPECT_EQ(image.size(), QSize(330, 240));
            const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
            ASSERT_FALSE(edits.isEmpty());
            int angles = 0;
            for (QLineEdit* edit : edits) {
                const std::string name = edit->objectName().toStdString();
                const QRect at = InPicture(edit, picture);
                // The whole edit must lie on the picture so the pixel checks below stay inside the
                // image.
                EXPECT_TRUE(image.rect().contains(at)) << name;
                // A navy dimension line or arc runs under or close by the edit.
                bool navy = false;
                // Searches the edit's rectangle grown by 8 pixels on each side and stops at the
                // first navy pixel.
                for (int y = at.top() - 8; y <= at.bottom() + 8 && !navy; ++y)
                    for (int x = at.left() - 8; x <= at.right() + 8 && !navy; ++x)
                        navy = PixelColor(image, x, y) == kNavy;
                EXPECT_TRUE(navy) << name;
                // It covers no member and no rope, and neither does its "°".
                QRect covered = at;
                // For an angle edit the checked strip is set to 44 pixels wide from its left edge,
                // so the space of its "°" label is checked as well.
                if (edit->objectName().contains("Angle"))
                    covered.setWidth(44);
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x) {
                        const int colour = PixelColor(image, x, y);
                        // ASSERT ends the test at the first covered drawing pixel instead of
                        // reporting every pixel of the strip.
                        ASSERT_TRUE(colour == clWhite || colour == kNavy)
                            << name << " covers " << x << "," << y;
                    }
                for (QLineEdit* other : edits) {
                    if (other != edit) {
                        EXPECT_FALSE(edit->geometry().intersects(other->geometry())) << name;
                    }
                }
                if (edit->objectName().contains("Angle")) {
                    ++angles;
                    // Its "°" right beside it.
                    const auto beside = std::find_if(degrees.begin(), degrees.end(), [edit](QLabel* label) {
                        // The degree label must start right of the edit, at most 3 pixels past its
                        // right edge, and at the same top.
                        return label->x() > edit->geometry().right() &&
                               label->x() - edit->geometry().right() <= 3 && label->y() == edit->y();
                    });
                    ASSERT_NE(beside, degrees.end()) << name;
                    EXPECT_EQ((*beside)->text(), "°");
                }
            }
            // Every degree label belongs to some angle edit, so none is left over.
            EXPECT_EQ(degrees.size(), angles);
        }
    }
}

TEST(LatticePictures, EachStyleDrawsItsArrangement)
{
    // Silver of the crawler machine and grey of the counterweights, as sampled by the probes.
    constexpr int kMachine = 0xC0C0C0, kBallast = 0xA4A0A0;
    struct Case {
        const char* what;
        QImage image;
        // The picture must show black within 3 pixels of this point.
        QPoint head; // the boom foot of a main picture, the boom head of a jib picture
        std::initializer_list<PixelProbe> probes;
    };
    // The main pictures stand on the crawler (silver about (230, 206)), with the counterweight at
    // the platform's rear (from x 70, 84 and 150 for styles 1, 2 and 3, 34 wide, y 170 to 193);
    // only style 3 hangs a counterweight from its mast top (x 102 to 146, y 190 to 216). The jib
    // pictures show no machine.
    const Case cases[] = {
        {"main 1",
         LatticeMainPicture(1),
         {244, 170},
         {{230, 206, kMachine}, {80, 185, kBallast}, {110, 205, clWhite}}},
        {"main 2",
         LatticeMainPicture(2),
         {244, 170},
         {{230, 206, kMachine}, {95, 185, kBallast}, {110, 205, clWhite}}},
        {"main 3",
         LatticeMainPicture(3),
         {244, 170},
         {{230, 206, kMachine}, {165, 185, kBallast}, {110, 205, kBallast}}},
        {"jib 1", LatticeJibPicture(1), {200, 125}, {{230, 206, clWhite}, {110, 205, clWhite}}},
        {"jib 2", LatticeJibPicture(2), {200, 125}, {{230, 206, clWhite}}},
        {"jib 3", LatticeJibPicture(3), {140, 160}, {{230, 206, clWhite}}},
        {"jib 4", LatticeJibPicture(4), {210, 140}, {{230, 206, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.image.size(), QSize(330, 240));
        ExpectPixels(c.image, c.probes);
        EXPECT_TRUE(PaintedNear(c.image, c.head.x(), c.head.y(), clBlack, 3));
    }
    // Style 0 and styles past the last (4 for the main boom, 5 for the jib) still give a full-size
    // image, but with nothing painted.
    for (const QImage& blank :
         {LatticeMainPicture(0), LatticeJibPicture(0), LatticeMainPicture(4), LatticeJibPicture(5)}) {
        EXPECT_EQ(blank.size(), QSize(330, 240));
        EXPECT_EQ(PaintedBounds(blank), QRect());
    }
}

TEST(LatticePictures, PictogramsShowTheStylesInLines)
{
    const auto drawn = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y).alpha() != 0;
        return n;
    };
    for (int style = 0; style <= 4; ++style) {
        SCOPED_TRACE(style);
        for (const QImage& image : {LatticeMainPictogram(style), LatticeJibPictogram(style)}) {
            EXPECT_EQ(image.size(), QSize(80, 38));
            if (style == 0) {
                EXPECT_EQ(drawn(image), 0);
            }
        }
        if (style > 0) {
            // Every jib style from 1 to 4 must draw more than 60 pixels.
            EXPECT_GT(drawn(LatticeJibPictogram(style)), 60);
        }
        // The main boom has styles 1 to 3 only, so its style 4 pictogram is checked for size
        // alone.
        if (style > 0 && style < 4) {
            EXPECT_GT(drawn(LatticeMainPictogram(style)), 60);
        }
    }
    // Styles differ from each other.
    EXPECT_NE(LatticeMainPictogram(2), LatticeMainPictogram(3));
    EXPECT_NE(LatticeJibPictogram(3), LatticeJibPictogram(4));
}

TEST_F(LatticeDialog, StyleItemsShowTheDigitInArialAndThePictogram)
{
    struct Case {
        bool jib;
        int index;
        bool selected;
        int fill;
        bool pictogram;
    };
    const Case cases[] = {{false, 0, true, clYellow, false},
                          {false, 3, false, clLightYellow, true},
                          {true, 4, true, clYellow, true},
                          {true, 0, false, clLightYellow, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.jib ? "jib " : "main ") << c.index);
        TRecordingCanvas canvas;
        // Item rectangle 130 by 40 at (2, 80).
        const QRect rect(2, 80, 130, 40);
        if (c.jib)
            dialog->cbbJibStyleDrawItem(&canvas, c.index, rect, c.selected);
        else
            dialog->cbbMainBoomStyleDrawItem(&canvas, c.index, rect, c.selected);
        const auto fills = canvas.Calls("FillRect");
        ASSERT_EQ(fills.size(), 1u);
        // The fill arguments are left, top, right, bottom: 2 + 130 = 132 and 80 + 40 = 120.
        EXPECT_EQ(fills[0].Args, std::vector<int>({2, 80, 132, 120}));
        // The selected item is filled yellow, any other item light yellow.
        EXPECT_EQ(fills[0].Brush.Color(), c.fill);
        const auto texts = canvas.Calls("TextOut");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, QString::number(c.index));
        EXPECT_EQ(texts[0].Font.Name, "Arial");
        EXPECT_EQ(texts[0].Font.Size, 24);
        // The digit starts 10 pixels from the left of the canvas, whatever the rectangle's left
        // edge.
        EXPECT_EQ(texts[0].Args[0], 10);
        const auto pictures = canvas.Calls("Draw");
        // A pictogram is drawn only for a style above 0.
        ASSERT_EQ(pictures.size(), c.pictogram ? 1u : 0u);
        if (c.pictogram) {
            // Drawn at (42, 81), 40 pixels right of and 1 below the rectangle's top-left corner,
            // at the pictogram's 80 by 38 size.
            EXPECT_EQ(pictures[0].Args, std::vector<int>({42, 81, 80, 38}));
        }
    }
    TRecordingCanvas outside;
    // Index 5 lies past the jib list, so no digit is written.
    dialog->cbbJibStyleDrawItem(&outside, 5, QRect(0, 0, 130, 40), false);
    EXPECT_TRUE(outside.Calls("TextOut").empty());
    // Each row of the list is 40 pixels high, the height the items are drawn for.
    EXPECT_EQ(dialog->cbbJibStyle->view()->sizeHintForRow(0), 40);
}

// With PELVANO_SCREENSHOTS set to a folder, the dialog is saved there with each style list open
// (lattice_main_en.png, lattice_jib_de.png, ...) and with each style's pages
// (lattice_pages<n>_en.png), for a look by eye.
TEST_F(LatticeDialog, ScreenshotsWithTheStyleListsOpen)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    // Without the folder the test is skipped, so ordinary runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "PELVANO_SCREENSHOTS not set";
    dialog->edtOperationMode->setText("SWSL");
    dialog->show();
    // 1001 gives the English captions and 1000 the German ones.
    for (const auto& [language, suffix] : {std::pair{1001, "en"}, std::pair{1000, "de"}}) {
        main->Language->SetLanguage(language);
        dialog->ApplyLanguage();
        for (int style = 1; style <= 4; ++style) {
            // The main boom has only three styles, so it stays on style 3 while the jib moves on
            // to style 4.
            dialog->cbbMainBoomStyle->setCurrentIndex(std::min(style, 3));
            dialog->cbbJibStyle->setCurrentIndex(style);
            QApplication::processEvents();
            dialog->grab().save(
                QDir(folder).filePath(QString("lattice_pages%1_%2.png").arg(style).arg(suffix)));
        }
        for (auto [combo, name] :
             {std::pair{dialog->cbbMainBoomStyle, "main"}, std::pair{dialog->cbbJibStyle, "jib"}}) {
            combo->setCurrentIndex(2);
            combo->showPopup();
            QApplication::processEvents();
            // The list is a window of its own and may reach beyond the dialog: both on one picture.
            QWidget* popup = combo->view()->window();
            const QRect form(QPoint(), dialog->size());
            // The popup's place relative to the dialog, worked out from both global positions; it
            // may be negative when the list opens above or to the left of the dialog.
            const QRect list(popup->mapToGlobal(QPoint()) - dialog->mapToGlobal(QPoint()), popup->size());
            const QRect all = form | list;
            QImage shot(all.size(), QImage::Format_RGB32);
            // Dark grey shows where neither the dialog nor the list covers the shot.
            shot.fill(Qt::darkGray);
            {
                // The painter lives in its own block so that it is finished before the image is
                // saved.
                QPainter painter(&shot);
                // Both grabs are shifted by the union's top-left, so a list that reaches above or
                // left of the dialog still fits on the shot.
                painter.drawPixmap(-all.topLeft(), dialog->grab());
                painter.drawPixmap(list.topLeft() - all.topLeft(), popup->grab());
            }
            EXPECT_TRUE(popup->isVisible());
            shot.save(QDir(folder).filePath(QString("lattice_%1_%2.png").arg(name).arg(suffix)));
            // Closed again before the other combo's list is opened.
            combo->hidePopup();
        }
    }
}

} // namespace
