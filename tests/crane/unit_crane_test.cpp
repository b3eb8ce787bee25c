/*
 * Drives the crane editor form through gtest with three fixtures. FormCraneTest uses a bare form
 * to check the edit wiring table, the key filters, the type pickers and the redraw signals.
 * OpenedEditor checks layout, tab order and the window frame in a maximized MDI main window.
 * FormCraneRecord loads a kran row and stores it through the main window's database. Most tests
 * set the form's Filling, Modified and Busy flags directly and count ViewsRedrawn emissions with
 * QSignalSpy; the first argument of each emission is the highlight tag of the dimension that
 * caused the redraw.
 */
#include "crane/unit_crane.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "boom/ckranboom.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "crane/ckran.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tcanvas.h"
#include "controls/tpanel.h"
#include "controls/tspinbutton.h"
#include "crane/unit_crane_texts.h"
#include "crane/cranetypepickers.h"
#include "crane/formaccess.h"
#include "crane/unit_manufacturer.h"
#include "db/sqlite_db.h"
#include "support/image_probe.h"
#include "support/edit_shortcuts.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Gives each test a fresh TFormCrane at a fixed size, created under the main window fixture, so
// that database and language calls have a main window to reach.
class FormCraneTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The form is not shown, so focus, key and wheel input reach it through sent events and
        // QTest calls rather than a real window.
        form = std::make_unique<TFormCrane>();
        form->resize(1000, 640);
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture tears down the main window it was created
        // under.
        form.reset();
        MainWindowTest::TearDown();
    }

    // Returns nullptr for a name that is not a QLineEdit on the form; the wiring test asserts on
    // that before it dereferences the result.
    QLineEdit* Edit(const char* name) const { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // Sets a text without storing it, as loading does.
    void Fill(QLineEdit* edit, const QString& text)
    {
        form->Filling = true;
        edit->setText(text);
        form->Filling = false;
        // Modified is cleared as well, so the next step of a test starts from an unmodified form
        // whatever earlier steps set.
        form->Modified = false;
    }

    // Chooses a picker item as the user does.
    void Choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, and
        // HeaderCombosStoreOnlyForTheUsersChoice shows that only activated stores, so both calls
        // are needed to act like a click.
        emit combo->activated(index);
    }

    std::unique_ptr<TFormCrane> form;
};

// Sends the focus event straight to the widget, so the form's enter handler runs even though the
// form is hidden and real focus never moves.
void FocusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &event);
}

void Wheel(QWidget* view, int delta)
{
    // An angle delta of 120 is one notch of a standard mouse wheel; a positive value scrolls up,
    // and the zoom test treats it as one zoom-in step.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &event);
}

// The highlight numbers as the editor's table of Tags gives them; every other redrawing edit has 0.
const std::map<std::string, int> kTags = {
    {"edtAxles", 1},
    {"edtRotationCenterFromBack", 3},
    {"edtHeightBoomSlewingPoint", 4},
    {"edtRotationCenterToBoomSlewingPoint", 5},
    {"edtOutriggerBase", 6},
    {"edt0ChassisLength", 10},
    {"edt1ChassisLength", 10},
    {"edt2ChassisLength", 10},
    {"edt3ChassisLength", 10},
    {"edt0ChassisWidth", 11},
    {"edt1ChassisWidth", 11},
    {"edt2ChassisWidth", 11},
    {"edt3ChassisWidth", 11},
    {"edt0ChassisHeight", 12},
    {"edt1ChassisHeight", 12},
    {"edt2ChassisHeight", 12},
    {"edt3ChassisHeight", 12},
    {"edt0ChassisBetweenHeight", 13},
    {"edt2ChassisBetweenHeight", 13},
    {"edt0ChassisBetweenLength", 14},
    {"edt0GroundClearance", 15},
    {"edt1GroundClearance", 15},
    {"edt2GroundClearance", 15},
    {"edt3GroundClearance", 15},
    {"edt1SuperstructureLengthFront", 20},
    {"edt1SuperstructureLengthBack", 21},
    {"edt1SuperstructureHeight", 22},
    {"edt1SuperstructureCapDriverWidth", 23},
    {"edt1SuperstructureWidth", 24},
    {"edt1SuperstructureLeftToRotationCenter", 25},
    {"edtOutrigger1_4", 30},
    {"edtOutrigger1_3", 31},
    {"edtOutrigger1_2", 32},
    {"edtOutrigger1_1", 33},
    {"edtOutrigger2_1", 34},
    {"edtOutrigger2_2", 35},
    {"edt2ChassisLengthFront", 36},
    {"edt2ChassisLengthBack", 37},
    {"edt2ChassisCapDriverWidth", 38},
    {"edt2SuperstructureLength", 39},
    {"edt2SuperstructureHeight", 40},
    {"edt2SuperstructureLeftToRotationCenter", 41},
    {"edt2SuperstructureDepth", 42},
    {"edtWheelWidth", -1},
    {"edt1RotationRadius", -1},
    {"edt2RotationRadius", -1},
};

// Cross-checks the static wiring table against the controls the form really builds, so a new edit
// must be added to both, or the counts fail.
TEST_F(FormCraneTest, WiringTableCoversEveryEditOnceWithTheCountsOfTheHandlers)
{
    const auto table = CraneEditWiring();
    std::set<std::string> names;
    int dimension = 0, header = 0, number = 0, redraw = 0, boom = 0;
    for (const TCraneEditWiring& w : table) {
        // insert returns false for a name already in the set, which flags an edit that is wired
        // twice.
        EXPECT_TRUE(names.insert(w.Name).second) << w.Name;
        ASSERT_NE(Edit(w.Name), nullptr) << w.Name;
        // Each bool comparison adds 0 or 1, so these lines count the entries of each kind.
        dimension += w.Change == TEditChangeKind::Dimension;
        header += w.Change == TEditChangeKind::Header;
        number += w.Key == TEditKeyKind::Number;
        redraw += w.Redraw;
        boom += w.Boom;
        // Boom edits sit on the boom sheet and only there; they never redraw.
        EXPECT_EQ(form->tsBoom->isAncestorOf(Edit(w.Name)), w.Boom) << w.Name;
        if (w.Boom) {
            EXPECT_FALSE(w.Redraw) << w.Name;
        }
    }
    // Of the 160 entries, 151 are dimension and 7 are header, so 2 edits store nothing on a change
    // by code.
    EXPECT_EQ(table.size(), 160u);
    EXPECT_EQ(form->findChildren<QLineEdit*>().size(), 160);
    EXPECT_EQ(dimension, 151);
    EXPECT_EQ(header, 7);
    EXPECT_EQ(number, 153); // with the axle grid, 154 controls filter numbers
    EXPECT_EQ(redraw, 106);
    EXPECT_EQ(boom, 46);
}

// For every edit, the Tag property must match kTags (0 when absent), and a focus-in followed by a
// key-up must emit that tag twice, once per handler, but only for edits marked Redraw.
TEST_F(FormCraneTest, EveryEditCarriesItsTagAndRedrawsWithItOnEnterAndKeyUp)
{
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    for (const TCraneEditWiring& w : CraneEditWiring()) {
        QLineEdit* edit = Edit(w.Name);
        const auto expected = kTags.find(w.Name);
        const int tag = expected == kTags.end() ? 0 : expected->second;
        EXPECT_EQ(edit->property("Tag").toInt(), tag) << w.Name;

        redrawn.clear();
        FocusIn(edit);
        // Releasing Shift fires the key-up handler without typing a character, so the text stays
        // unchanged and only the redraw is observed.
        QTest::keyRelease(edit, Qt::Key_Shift);
        if (w.Redraw) {
            // Two emissions: the first from the focus-in handler and the second from the key-up
            // handler.
            ASSERT_EQ(redrawn.size(), 2) << w.Name;
            EXPECT_EQ(redrawn[0][0].toInt(), tag) << w.Name;
            EXPECT_EQ(redrawn[1][0].toInt(), tag) << w.Name;
        } else {
            EXPECT_EQ(redrawn.size(), 0) << w.Name;
        }
    }
    // The axle grid is not in the wiring table; its tag 2 sits between those of edtAxles (1) and
    // edtRotationCenterFromBack (3).
    EXPECT_EQ(form->stgAxles->property("Tag").toInt(), 2);
    redrawn.clear();
    FocusIn(form->stgAxles);
    // Opening a cell editor stands in for the key-up on the grid; together with the focus-in this
    // gives the two emissions.
    form->stgAxles->edit(form->stgAxles->model()->index(0, 0));
    ASSERT_EQ(redrawn.size(), 2);
    EXPECT_EQ(redrawn[0][0].toInt(), 2);
    EXPECT_EQ(redrawn[1][0].toInt(), 2);
}

// Splits the storing into its two paths, the key-press filter and the text-change handler, and
// checks each one alone against the entry's kinds.
TEST_F(FormCraneTest, EveryEditFiltersAndStoresByItsKind)
{
    for (const TCraneEditWiring& w : CraneEditWiring()) {
        QLineEdit* edit = Edit(w.Name);
        const bool readOnly = edit->isReadOnly();

        // The key step alone: a read-only edit keeps its text, so only the key step can store.
        Fill(edit, "");
        // Made read-only for this step, the edit rejects the typed '5', so any Modified here can
        // only come from the key-press handler.
        edit->setReadOnly(true);
        QTest::keyClick(edit, '5');
        // Any key kind other than None stores on a key press, even when the key then changes
        // nothing.
        EXPECT_EQ(form->Modified, w.Key != TEditKeyKind::None) << w.Name << " key step";
        edit->setReadOnly(readOnly);

        // The change step alone: a change by code.
        Fill(edit, "");
        // setText with Filling off is a change by code; only edits with a change kind turn it into
        // a store.
        edit->setText("7");
        EXPECT_EQ(form->Modified, w.Change != TEditChangeKind::None) << w.Name << " change step";

        if (readOnly)
            continue;
        // What the filter lets through.
        Fill(edit, "");
        // Example: a Number edit drops the 'x' and keeps sign, digits and point ("-12.5"); a
        // DataVersion edit keeps digits only ("125"); other edits take all six keys.
        QTest::keyClicks(edit, "-1x2.5");
        const char* expected = "-1x2.5";
        if (w.Key == TEditKeyKind::Number)
            expected = "-12.5";
        else if (w.Key == TEditKeyKind::DataVersion)
            expected = "125";
        EXPECT_EQ(edit->text(), QString(expected)) << w.Name;
        EXPECT_TRUE(form->Modified) << w.Name;

        // A paste meets the same rules: a ";" or "," would split the record the value goes into.
        Fill(edit, "");
        // insert acts like a paste. Guarded edits reject the whole text instead of filtering it,
        // so they stay empty rather than becoming "152".
        edit->insert("1;5,2");
        const bool guarded = w.Key == TEditKeyKind::Number || w.Key == TEditKeyKind::DataVersion;
        EXPECT_EQ(edit->text(), guarded ? QString() : QString("1;5,2")) << w.Name << " paste";
    }
}

// Filling must silence every store path: the text changes of the edits, typed keys and activated
// signals from the pickers.
TEST_F(FormCraneTest, FillingStoresNothing)
{
    for (const TCraneEditWiring& w : CraneEditWiring()) {
        Fill(Edit(w.Name), "1");
        EXPECT_FALSE(form->Modified) << w.Name;
    }
    // Filling stays set across keys and picks here, as it does while a crane loads, and is cleared
    // only afterwards.
    form->Filling = true;
    QTest::keyClicks(Edit("edt0ChassisLength"), "3");
    Choose(form->cboChassisType, 2);
    Choose(form->cboBuildingSetCabStyle, 1);
    form->Filling = false;
    EXPECT_FALSE(form->Modified);
}

// A header combo stores only on activated; moving the index by code, as the list is filled, leaves
// Modified false.
TEST_F(FormCraneTest, HeaderCombosStoreOnlyForTheUsersChoice)
{
    ASSERT_GT(form->cboManufacturer->count(), 1);
    form->cboManufacturer->setCurrentIndex(1);
    EXPECT_FALSE(form->Modified);
    Choose(form->cboManufacturer, 2);
    EXPECT_TRUE(form->Modified);
    form->Modified = false;
    // Two items are added to the source type list before the pick, so that index 1 exists.
    form->cboSourceType->addItems({"a", "b"});
    Choose(form->cboSourceType, 1);
    EXPECT_TRUE(form->Modified);
}

// One row of the preview table: the chassis type, the length and rear texts as the edits hold
// them, the zoom, and the expected scale, rear offset and front x.
struct PreviewCase {
    const char* what;
    int chassisType;
    const char* length;
    const char* rear;
    int zoom;
    int scale, offset, frontX;
};

class PreviewTable : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewTable, ScaleAndOrigins)
{
    const PreviewCase& c = GetParam();
    // The views are fixed at 263, 181 and 205. In the rows with a numeric length, the scale is
    // (263 − zoom) / length truncated, for example (263 − 60) / 8.5 = 23.9 → 23, and the offset is
    // scale × rear, 23 × 3 = 69.
    const TPreviewGeometry g = ComputePreviewGeometry(263, 181, 205, c.zoom, c.chassisType, c.length, c.rear);
    EXPECT_EQ(g.Scale, c.scale);
    EXPECT_EQ(g.RearOffset, c.offset);
    // In every row FrontX + RearOffset = 233, for example 233 − 69 = 164, so the front origin
    // moves left by the rear offset.
    EXPECT_EQ(g.FrontX, c.frontX);
    EXPECT_EQ(g.TopX, c.frontX);
    // These origins are the same in every row, whatever the zoom, type or texts.
    EXPECT_EQ(g.FrontY, 131);
    EXPECT_EQ(g.SideX, 102);
    EXPECT_EQ(g.SideY, 131);
    EXPECT_EQ(g.TopY, 90);
}

INSTANTIATE_TEST_SUITE_P(
    FormCrane, PreviewTable,
    ::testing::Values(PreviewCase{"chain 10, axle 2", 3, "10", "2", 60, 20, 40, 193},
                      PreviewCase{"empty length and rear", 0, "", "", 60, 40, 80, 153},
                      PreviewCase{"zero length", 1, "0", "", 60, 40, 80, 153},
                      PreviewCase{"no chassis type", -1, "10", "1", 60, 40, 40, 193},
                      PreviewCase{"truncated scale", 2, "8.5", "3", 60, 23, 69, 164},
                      PreviewCase{"not a number", 0, "abc", "x", 60, 40, 0, 233},
                      PreviewCase{"most zoomed in", 0, "10", "", -50, 31, 80, 153},
                      // Mended: a view narrower than the margin would mirror the crane.
                      PreviewCase{"margin wider than view", 0, "10", "1", 300, 1, 1, 232}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so each other
        // character of the description becomes '_'.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The editor as the user gets it: opened by New in a large main window, maximized.
class OpenedEditor : public MainWindowTest {
protected:
    // Creates the editor the way a user does: the main window is shown at 1280×900, New is
    // clicked, and the form is taken from main->CraneForm together with its MDI frame.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main->resize(1280, 900);
        main->show();
        main->tbNew->click();
        form = main->CraneForm;
        ASSERT_NE(form, nullptr);
        frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(frame, nullptr);
        // Page 1 of pgKrandaten is the measurements sheet, which holds the three views;
        // processEvents lets the layout settle before sizes are measured.
        form->pgKrandaten->setCurrentIndex(1);
        QApplication::processEvents();
    }

    QLineEdit* Edit(const char* name) const { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    TFormCrane* form = nullptr;
    QMdiSubWindow* frame = nullptr;
};

TEST_F(OpenedEditor, ViewsKeepTheirSizesAndThePreviewIsReckonedFromThem)
{
    ASSERT_TRUE(frame->isMaximized());
    // The form is wide enough that a stretching layout would have grown the views, so equal sizes
    // prove they stay fixed.
    ASSERT_GT(form->width(), 263 + 205 + 263 + 100); // room the views could have been stretched into
    EXPECT_EQ(form->kvFrontView->size(), QSize(263, 181));
    EXPECT_EQ(form->kvSideView->size(), QSize(205, 181));
    EXPECT_EQ(form->kvTopView->size(), QSize(263, 181));
    // Left to right, and wholly in sight.
    EXPECT_LT(form->kvFrontView->mapTo(form, QPoint()).x(), form->kvSideView->mapTo(form, QPoint()).x());
    EXPECT_LT(form->kvSideView->mapTo(form, QPoint()).x(), form->kvTopView->mapTo(form, QPoint()).x());
    for (TKranView* view : {form->kvFrontView, form->kvSideView, form->kvTopView}) {
        EXPECT_EQ(view->visibleRegion().boundingRect(), view->rect()) << view->objectName().toStdString();
        // Each view's bitmap matches its widget size, so preview geometry computed from these
        // sizes maps onto the pixels.
        EXPECT_EQ(view->Bitmap->Image().size(), view->size()) << view->objectName().toStdString();
    }

    // The example of the scale: chain length 10 and axle 2 on a crawler chassis.
    form->Filling = true;
    Edit("edtChainLength")->setText("10");
    Edit("edtChainAxle")->setText("2");
    Edit("edt0ChassisLength")->setText("7");
    Edit("edtRotationCenterFromBack")->setText("3");
    form->Filling = false;
    // Type 3 uses the chain length 10 and chain axle 2, which gives (263 − 60) / 10 → 20 and an
    // offset of 20 × 2 = 40, the same as the first preview row.
    form->cboChassisType->setCurrentIndex(3);
    TPreviewGeometry g = form->PreviewGeometry();
    EXPECT_EQ(g.Scale, 20);
    EXPECT_EQ(g.RearOffset, 40);
    EXPECT_EQ(g.FrontX, 193);
    EXPECT_EQ(g.TopX, 193);
    EXPECT_EQ(g.FrontY, 131);
    EXPECT_EQ(g.SideX, 102);
    EXPECT_EQ(g.TopY, 90);
    // Type 0 switches to the chassis length 7 and rotation center 3: (263 − 60) / 7 = 29 and 29 ×
    // 3 = 87.
    form->cboChassisType->setCurrentIndex(0);
    g = form->PreviewGeometry();
    EXPECT_EQ(g.Scale, 29);
    EXPECT_EQ(g.RearOffset, 87);

    // A smaller window leaves them as they are.
    main->showNormal();
    main->resize(1024, 700);
    QApplication::processEvents();
    EXPECT_EQ(form->kvFrontView->size(), QSize(263, 181));
    EXPECT_EQ(form->kvSideView->size(), QSize(205, 181));
}

TEST_F(OpenedEditor, FrameHasTheSystemMenuOnlyAndOpensMaximized)
{
    EXPECT_TRUE(frame->isMaximized());
    // The frame keeps only the title, close button and system menu; neither minimize nor maximize
    // is allowed.
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Nor does the system menu offer them.
    ASSERT_NE(frame->systemMenu(), nullptr);
    int offered = 0;
    for (QAction* action : frame->systemMenu()->actions())
        offered += action->isVisible() && (action->text().contains("nimize") || action->text().contains("ximize"));
    EXPECT_EQ(offered, 0);
}

TEST_F(OpenedEditor, HeaderStaysInSightWhileThePagesScroll)
{
    // The window is made small enough that the pages need a vertical scroll bar.
    main->showNormal();
    main->resize(900, 480);
    QApplication::processEvents();
    auto* pages = form->findChild<QScrollArea*>("sbxForm");
    ASSERT_NE(pages, nullptr);
    // The header panel lies outside the scroll area sbxForm, so scrolling moves only pgKrandaten.
    EXPECT_FALSE(pages->isAncestorOf(form->Panel6));
    EXPECT_TRUE(pages->isAncestorOf(form->pgKrandaten));
    QScrollBar* bar = pages->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the pages need more room than this window";
    const int headerTop = form->Panel6->mapTo(form, QPoint()).y();
    const int pagesTop = form->pgKrandaten->mapTo(form, QPoint()).y();
    // Scrolling to the bottom moves the pages up by exactly the bar's maximum while the header
    // keeps its place and stays fully visible.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(form->Panel6->mapTo(form, QPoint()).y(), headerTop);
    EXPECT_EQ(form->Panel6->visibleRegion().boundingRect(), form->Panel6->rect());
    EXPECT_EQ(form->pgKrandaten->mapTo(form, QPoint()).y(), pagesTop - bar->maximum());
    // The views at the bottom of the page came into sight below it.
    EXPECT_EQ(form->kvFrontView->visibleRegion().boundingRect(), form->kvFrontView->rect());
}

TEST_F(OpenedEditor, ViewsFollowTheMeasurementControlsInTheTabChainAndLetTabGo)
{
    form->pcAbmessungen->setCurrentIndex(0);
    // The tab walk starts from the rotation center edit on the first dimension page.
    ASSERT_NO_FATAL_FAILURE(GiveFocus(form->edtRotationCenterFromBack, Qt::OtherFocusReason));

    // Tab runs through the measurement controls and the dimension page to the three views.
    QWidget* before = nullptr;
    // At most 100 presses, so a tab chain that never reaches the front view fails instead of
    // hanging; each focus holder must stay inside the measurements sheet.
    for (int i = 0; i < 100 && !form->kvFrontView->hasFocus(); ++i) {
        before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(form->TabSheetMeasurements->isAncestorOf(before)) << before->objectName().toStdString();
        QTest::keyClick(before, Qt::Key_Tab);
    }
    ASSERT_TRUE(form->kvFrontView->hasFocus());
    // The last control before the front view is on the dimension notebook, so the views follow it
    // in the chain.
    EXPECT_TRUE(form->pcAbmessungen->isAncestorOf(before)) << before->objectName().toStdString();
    QTest::keyClick(form->kvFrontView, Qt::Key_Tab);
    EXPECT_TRUE(form->kvSideView->hasFocus());
    QTest::keyClick(form->kvSideView, Qt::Key_Tab);
    ASSERT_TRUE(form->kvTopView->hasFocus());

    // Arrows are the view's; Tab leaves it for the next control, Shift+Tab comes back.
    QSignalSpy keys(form->kvTopView, &TKranView::keyDown);
    QTest::keyClick(form->kvTopView, Qt::Key_Left);
    QTest::keyClick(form->kvTopView, Qt::Key_Down);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0][1].toInt(), int(Qt::Key_Left));
    EXPECT_EQ(keys[1][1].toInt(), int(Qt::Key_Down));
    EXPECT_TRUE(form->kvTopView->hasFocus());
    // Tab from the last view leaves for a control that is not a view and lies outside the
    // measurements sheet; Shift+Tab reverses each step.
    QTest::keyClick(form->kvTopView, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(qobject_cast<TKranView*>(next), nullptr);
    EXPECT_FALSE(form->TabSheetMeasurements->isAncestorOf(next)) << next->objectName().toStdString();
    QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(form->kvTopView->hasFocus());
    QTest::keyClick(form->kvTopView, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(form->kvSideView->hasFocus());
}

TEST_F(FormCraneTest, WheelZoomsWithinItsLimits)
{
    // Each notch up zooms in by 2: ten notches take 60 to 40, and each one redraws with tag 0.
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    for (int i = 0; i < 10; ++i)
        Wheel(form->kvFrontView, 120);
    EXPECT_EQ(form->Zoom, 40);
    ASSERT_EQ(redrawn.size(), 10);
    EXPECT_EQ(redrawn.last()[0].toInt(), 0);
    // Forty-five more notches: 40 − 45 × 2 = −50, the lower limit; a further notch changes
    // nothing.
    for (int i = 10; i < 55; ++i)
        Wheel(form->kvSideView, 120);
    EXPECT_EQ(form->Zoom, -50);
    Wheel(form->kvTopView, 120);
    EXPECT_EQ(form->Zoom, -50);

    // Starting from 60, forty-five notches down add 90 and reach 150, the upper limit.
    form->Zoom = 60;
    for (int i = 0; i < 45; ++i)
        Wheel(form->kvFrontView, -120);
    EXPECT_EQ(form->Zoom, 150);
    Wheel(form->kvFrontView, -120);
    EXPECT_EQ(form->Zoom, 150);
}

struct AngleCase {
    const char* label;
    int step;
    const char* result;
};

// A step wraps the angle through 0 and 360, and unreadable or empty text counts as 0.
TEST(ViewAngle, StepsWrapAround)
{
    // Traces: 357.5 + 5 = 362.5 gives "0"; 2.5 − 5 = −2.5 gives "355.0"; "abc" + 5 gives "5.0". A
    // zero angle is written "0", other angles with one decimal.
    const AngleCase cases[] = {{"0", 5, "5.0"},     {"355.0", 5, "0"},  {"357.5", 5, "0"},    {"0", -5, "355.0"},
                               {"2.5", -5, "355.0"}, {"10.0", -5, "5.0"}, {"abc", 5, "5.0"}, {"", -5, "355.0"}};
    for (const AngleCase& c : cases)
        EXPECT_EQ(StepViewAngle(c.label, c.step), QString(c.result)) << c.label << " " << c.step;
    // Under the German locale the decimal separator is a comma both when the angle is read and
    // when it is written.
    LocaleGuard german(GermanLocale());
    EXPECT_EQ(StepViewAngle("0", -5), "355,0");
    EXPECT_EQ(StepViewAngle("352,5", 5), "357,5");
}

// The spin buttons step their angle label by 5 with wrap-around, and a click on a label resets it
// to "0".
TEST_F(FormCraneTest, SpinButtonsAndLabelsTurnTheViewAngles)
{
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    form->lblAngleChassis->setText("355.0");
    QTest::mouseClick(form->SpinChassis->TopButton, Qt::LeftButton);
    // 355.0 + 5 wraps to "0", and the bottom button steps back to 355.0.
    EXPECT_EQ(form->lblAngleChassis->text(), "0");
    QTest::mouseClick(form->SpinChassis->BottomButton, Qt::LeftButton);
    EXPECT_EQ(form->lblAngleChassis->text(), "355.0");
    QTest::mouseClick(form->SpinSuperstructure->TopButton, Qt::LeftButton);
    QTest::mouseClick(form->SpinSuperstructure->TopButton, Qt::LeftButton);
    EXPECT_EQ(form->lblAngleSuperstructure->text(), "10.0");
    QTest::mouseClick(form->lblAngleSuperstructure, Qt::LeftButton);
    EXPECT_EQ(form->lblAngleSuperstructure->text(), "0");
    QTest::mouseClick(form->lblAngleChassis, Qt::LeftButton);
    EXPECT_EQ(form->lblAngleChassis->text(), "0");
    // Six clicks give six redraws, each with tag 0, because no dimension caused them.
    EXPECT_EQ(redrawn.size(), 6);
    for (const auto& call : redrawn)
        EXPECT_EQ(call[0].toInt(), 0);
    // The view angles are not part of the crane.
    EXPECT_FALSE(form->Modified);
}

// The boom tabs shown for each crane type; every type leaves the boom pages on the common tab.
struct CraneTypeCase {
    // Which boom sheets are visible after the crane type at index is chosen.
    int index;
    bool addOn, luffingJib, lattice, suspend, selfErecting;
};

TEST_F(FormCraneTest, CraneTypeShowsItsBoomTabs)
{
    // Type 1 shows the lattice and suspend sheets, type 2 the self-erecting sheet; type 0 and no
    // type (−1) show the add-on and luffing jib sheets.
    const CraneTypeCase cases[] = {{1, false, false, true, true, false},
                                   {2, false, false, false, false, true},
                                   {0, true, true, false, false, false},
                                   {-1, true, true, false, false, false}};
    const auto visible = [this](QWidget* sheet) { return form->pgcBoom->isTabVisible(form->pgcBoom->indexOf(sheet)); };
    for (const CraneTypeCase& c : cases) {
        // The boom notebook is first moved to another sheet, so the test can see the choice send
        // it back to the common sheet.
        form->pgcBoom->setCurrentWidget(form->tsLatticeCrane);
        form->Modified = false;
        Choose(form->cboCraneType, c.index);
        EXPECT_EQ(visible(form->tsAddOn), c.addOn) << c.index;
        EXPECT_EQ(visible(form->tsLuffingJib), c.luffingJib) << c.index;
        EXPECT_EQ(visible(form->tsLatticeCrane), c.lattice) << c.index;
        EXPECT_EQ(visible(form->tsSuspendCounterweight), c.suspend) << c.index;
        EXPECT_EQ(visible(form->tsSelferrectionMobileCrane), c.selfErecting) << c.index;
        EXPECT_TRUE(visible(form->tsCommon));
        EXPECT_EQ(form->pgcBoom->currentWidget(), form->tsCommon) << c.index;
        EXPECT_TRUE(form->Modified);
    }
}

// Picker, index, the sheet it governs shown, its notebook's page; chassis also the wheel page.
struct TypeCase {
    const char* picker;
    int index;
    bool shown;
    int page;
    int wheelPage;
};

TEST_F(FormCraneTest, ChassisSuperstructureAndOutriggerTypesShowTheirPages)
{
    // The cases run in order, and a type without its own page leaves its notebook where the
    // previous case left it: after chassis 3, type −1 still shows page 3; after superstructure 2,
    // types 0 and −1 hide the sheet with page 2 still current.
    const TypeCase cases[] = {
        {"cboChassisType", 2, true, 2, 0},      {"cboChassisType", 3, true, 3, 1},
        {"cboChassisType", -1, true, 3, 0},     {"cboChassisType", 0, true, 0, 0},
        {"cboSuperstructureType", 2, true, 2, 0}, {"cboSuperstructureType", 0, false, 2, 0},
        {"cboSuperstructureType", -1, false, 2, 0}, {"cboSuperstructureType", 3, true, 3, 0},
        {"cboOutriggerBaseType", 3, true, 3, 0}, {"cboOutriggerBaseType", 4, true, 1, 0},
        {"cboOutriggerBaseType", 0, false, 1, 0}, {"cboOutriggerBaseType", 2, true, 2, 0},
    };
    for (const TypeCase& c : cases) {
        auto* picker = form->findChild<QComboBox*>(c.picker);
        Choose(picker, c.index);
        // The chassis notebook and sheet are the default; the two other pickers switch to their
        // own notebook and sheet.
        QStackedWidget* book = form->nbChassis;
        QWidget* sheet = form->tsChassis;
        if (picker == form->cboSuperstructureType) {
            book = form->nbSuperstructure;
            sheet = form->tsSuperstructure;
        } else if (picker == form->cboOutriggerBaseType) {
            book = form->nbOutrigger;
            sheet = form->tsOutrigger;
        }
        EXPECT_EQ(form->pcAbmessungen->isTabVisible(form->pcAbmessungen->indexOf(sheet)), c.shown)
            << c.picker << " " << c.index;
        EXPECT_EQ(book->currentIndex(), c.page) << c.picker << " " << c.index;
        if (picker == form->cboChassisType) {
            EXPECT_EQ(form->nbWheel->currentIndex(), c.wheelPage) << c.index;
        }
    }
}

TEST_F(FormCraneTest, StyleSwitchesShowPageAndPositionPanel)
{
    // Pairs each style picker with the notebook it turns and the position panel it shows.
    struct {
        QComboBox* style;
        QStackedWidget* book;
        QWidget* position;
    } styles[] = {{form->cboBuildingSetBaseStyle, form->nbBuildingSetBase, form->pnlBasePos},
                  {form->cboBuildingSetCabStyle, form->nbBuildingSetCab, form->pnlCapPos},
                  {form->cboSuspensionStyle, form->nbBuildingSetSuspension, form->pnlSuspensionPos}};
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    for (const auto& s : styles) {
        // The constructor leaves every style on "none".
        EXPECT_EQ(s.style->currentIndex(), 0);
        EXPECT_TRUE(s.position->isHidden());
        // Walks down from the last item to −1, so each choice moves away from a visible page and
        // the "none" and empty choices are checked last.
        for (int index = s.style->count() - 1; index >= -1; --index) {
            redrawn.clear();
            form->Modified = false;
            Choose(s.style, index);
            if (index >= 0) {
                EXPECT_EQ(s.book->currentIndex(), index);
            }
            // Indexes 0 and −1 hide the position panel; every other style shows it.
            EXPECT_EQ(s.position->isHidden(), index <= 0) << index;
            EXPECT_TRUE(form->Modified);
            ASSERT_EQ(redrawn.size(), 1);
            EXPECT_EQ(redrawn[0][0].toInt(), 0);
        }
    }
}

TEST_F(FormCraneTest, BoomStyleListsTurnTheirNotebooks)
{
    // Each boom style list selects the notebook page with the same index as the chosen item.
    Choose(form->cbbLuffingJibType, 2);
    EXPECT_EQ(form->nbLuffingJib->currentIndex(), 2);
    Choose(form->cbbSelferectingMobileCranes, 3);
    EXPECT_EQ(form->nbcbbSelferectingMobileCranes->currentIndex(), 3);
    EXPECT_TRUE(form->Modified);
    // The digits are the items' texts.
    EXPECT_EQ(form->cbbSelferectingMobileCranes->itemText(3), "3");
}

struct AxleCase {
    const char* text;
    int columns;
};

TEST_F(FormCraneTest, AxleCountSizesTheGridWithinItsBound)
{
    // The grid has one column more than the axle count: 3 axles give 4 columns. Counts that are
    // unreadable, 0 or below give 1 column, and counts from 99 up give 100.
    const AxleCase cases[] = {{"3", 4}, {"0", 1}, {"abc", 1}, {"-5", 1}, {"99", 100}, {"100000", 100}, {"7", 8}};
    for (const AxleCase& c : cases) {
        form->Modified = false;
        QLineEdit* axles = form->edtAxles;
        axles->setText(c.text);
        EXPECT_EQ(form->stgAxles->columnCount(), c.columns) << c.text;
        // The width follows the columns at 33 per column plus 4, for example 4 × 33 + 4 = 136.
        EXPECT_EQ(form->stgAxles->maximumWidth(), c.columns * 33 + 4) << c.text;
        EXPECT_TRUE(form->Modified) << c.text;
    }
    form->Modified = false;
    // Empty text leaves the grid at the 8 columns set by "7" and stores nothing.
    form->edtAxles->setText("");
    EXPECT_EQ(form->stgAxles->columnCount(), 8);
    EXPECT_FALSE(form->Modified);
}

TEST_F(FormCraneTest, AxleGridTakesNumbersOnlyAndStoresItsLastChange)
{
    form->edtAxles->setText("2");
    // Two axles give three columns, so cell (0, 1) is an axle cell.
    form->stgAxles->setCurrentCell(0, 1);
    form->stgAxles->edit(form->stgAxles->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(form->stgAxles->indexWidget(form->stgAxles->currentIndex()));
    ASSERT_NE(editor, nullptr);
    form->Modified = false;
    // The grid's cell editor drops ';', ',' and ':' and keeps digits and the point, so "1;,:5"
    // becomes "1.5"; every key it accepts stores.
    QTest::keyClicks(editor, "1;,:5");
    EXPECT_EQ(editor->text(), "1.5");
    EXPECT_TRUE(form->Modified);
    form->Modified = false;
    // Modified is cleared before Return, so storing the committed cell is seen apart from the
    // keys.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor's text queued
    ASSERT_NE(form->stgAxles->item(0, 1), nullptr);
    EXPECT_EQ(form->stgAxles->item(0, 1)->text(), "1.5");
    // The committed cell is stored, not only the keys before it.
    EXPECT_TRUE(form->Modified);
}

TEST_F(FormCraneTest, ChainCheckBoxHidesTheGauge)
{
    // The caption is the label whose buddy is the gauge edit; it has no member pointer, so it is
    // found by search.
    QLabel* caption = nullptr;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == form->edtChainBetween)
            caption = label;
    ASSERT_NE(caption, nullptr);
    form->chkChainUseOutriggerbase->click();
    ASSERT_TRUE(form->chkChainUseOutriggerbase->isChecked());
    for (QWidget* hidden : {static_cast<QWidget*>(form->edtChainBetween), static_cast<QWidget*>(form->Label60),
                            static_cast<QWidget*>(form->Bevel24), static_cast<QWidget*>(caption)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Ticked, the bevel narrows to 45 to fill the gap the hidden gauge leaves; unticked, it goes
    // back to 117.
    EXPECT_EQ(form->Bevel25->width(), 45);
    EXPECT_TRUE(form->Modified);
    form->chkChainUseOutriggerbase->click();
    EXPECT_FALSE(form->edtChainBetween->isHidden());
    EXPECT_FALSE(form->Label60->isHidden());
    EXPECT_FALSE(form->Bevel24->isHidden());
    EXPECT_EQ(form->Bevel25->width(), 117);
}

TEST_F(FormCraneTest, ChainCheckBoxSetByCodeHidesTheGaugeToo)
{
    // As a part ticks it when it fills its page from the crane's record.
    form->Filling = true;
    // With Filling set, a tick by code still hides the gauge and narrows the bevel but does not
    // store.
    form->chkChainUseOutriggerbase->setChecked(true);
    form->Filling = false;
    EXPECT_TRUE(form->edtChainBetween->isHidden());
    EXPECT_TRUE(form->Label60->isHidden());
    EXPECT_TRUE(form->Bevel24->isHidden());
    EXPECT_EQ(form->Bevel25->width(), 45);
    EXPECT_FALSE(form->Modified);
    // With Filling clear, the same setChecked by code stores.
    form->chkChainUseOutriggerbase->setChecked(false);
    EXPECT_FALSE(form->edtChainBetween->isHidden());
    EXPECT_EQ(form->Bevel25->width(), 117);
    EXPECT_TRUE(form->Modified);
}

TEST_F(FormCraneTest, KeyPressHandlersFilterAndStore)
{
    using Handler = void (TFormCrane::*)(QObject*, QChar&);
    // Each row calls a key-press handler directly with a sender and a typed character; passed is
    // what the handler leaves in the QChar.
    const struct {
        Handler handler;
        const char* sender;
        char typed;
        char passed; // 0: dropped
    } cases[] = {
        {&TFormCrane::edtLoadCapacityKeyPress, "edtLoadCapacity", '7', '7'},
        {&TFormCrane::edtLoadCapacityKeyPress, "edtLoadCapacity", 'a', 0},
        {&TFormCrane::edtLoadCapacityKeyPress, "edt0ChassisLength", ';', 0},
        {&TFormCrane::edtLoadCapacityKeyPress, "stgAxles", ';', 0},
        {&TFormCrane::edtLoadCapacityKeyPress, "stgAxles", '4', '4'},
        {&TFormCrane::edtAxlesKeyPress, "edtAxles", 'x', 'x'},
        {&TFormCrane::edtDataVersionKeyPress, "edtDataVersion", 'x', 0},
        {&TFormCrane::edtDataVersionKeyPress, "edtDataVersion", '\b', '\b'},
        {&TFormCrane::edtDataVersionKeyPress, "edtDataVersion", '3', '3'},
    };
    for (const auto& c : cases) {
        // The trace names sender and character, since the same handler appears in several rows.
        SCOPED_TRACE(std::string(c.sender) + " '" + c.typed + "'");
        QObject* sender = form->findChild<QObject*>(c.sender);
        ASSERT_NE(sender, nullptr);
        // Each row runs twice: while filling the key is filtered the same way but stored only when
        // not filling, even for a key that is dropped.
        for (bool filling : {true, false}) {
            form->Modified = false;
            form->Filling = filling;
            QChar key(c.typed);
            (form.get()->*c.handler)(sender, key);
            form->Filling = false;
            EXPECT_EQ(key, QChar(c.passed));
            // Modified tracks only the Filling flag, not whether the key got through.
            EXPECT_EQ(form->Modified, !filling);
        }
    }
}

TEST_F(FormCraneTest, EnterAndKeyUpHandlersRedrawWithTheEditsTag)
{
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    // Called directly, the enter and key-up handlers emit the tag of the edit passed in: 11 for
    // the chassis width and −1 for the wheel width.
    form->edtRotationCenterFromBackEnter(Edit("edt0ChassisWidth"));
    form->edtRotationCenterFromBackKeyUp(Edit("edtWheelWidth"));
    form->stgAxlesEnter();
    form->stgAxlesGetEditText();
    // Only edits are served.
    form->edtRotationCenterFromBackEnter(form->cboChassisType);
    form->edtRotationCenterFromBackKeyUp(form->kvFrontView);
    // The calls with a combo and a view emit nothing, so four emissions remain, and the grid
    // handlers give tag 2 twice.
    ASSERT_EQ(redrawn.size(), 4);
    EXPECT_EQ(redrawn[0][0].toInt(), 11);
    EXPECT_EQ(redrawn[1][0].toInt(), -1);
    EXPECT_EQ(redrawn[2][0].toInt(), 2);
    EXPECT_EQ(redrawn[3][0].toInt(), 2);
}

TEST_F(FormCraneTest, HookCompareFollowsTheHookSortState)
{
    // Column 0 holds "7" and "3", column 2 holds "4" and "12", so the sort must compare numbers:
    // as text "4" would sort after "12".
    auto* first = new QTreeWidgetItem(form->lvHook, QStringList{"7", "B", "4"});
    auto* second = new QTreeWidgetItem(form->lvHook, QStringList{"3", "A", "12"});
    form->HookSortColumn = 0;
    form->HookSortAscending = true;
    // The compare result keeps the sign convention of subtraction: positive when the first item
    // sorts after the second.
    EXPECT_GT(form->lvHookCompare(first, second), 0);
    EXPECT_EQ(form->lvHookCompare(first, first), 0);
    form->HookSortAscending = false;
    EXPECT_LT(form->lvHookCompare(first, second), 0);
    form->HookSortColumn = 2;
    form->HookSortAscending = true;
    // Column 2 ascending: 4 < 12 gives a negative result.
    EXPECT_LT(form->lvHookCompare(first, second), 0);

    // A click on a column sorts by it with the direction turned.
    form->lvHookColumnClick(1);
    // Before the click the sort was column 2 ascending; switching to column 1 turns it to
    // descending, so "B" comes before "A", and a second click turns it back.
    EXPECT_EQ(form->HookSortColumn, 1);
    EXPECT_FALSE(form->HookSortAscending);
    EXPECT_EQ(form->lvHook->topLevelItem(0), first);
    form->lvHookColumnClick(1);
    EXPECT_EQ(form->lvHook->topLevelItem(0), second);
}

TEST_F(FormCraneTest, DrawItemHandlersDrawTheirPickersItems)
{
    using Handler = void (TFormCrane::*)(TCanvas*, int, const QRect&, bool);
    // Pairs each DrawItem handler with its combo, the shared draw function that should be behind
    // it, and an index that exists in that combo.
    const struct {
        Handler handler;
        QComboBox* combo;
        void (*draw)(TCanvas*, const TPickerItem&);
        int index;
    } cases[] = {
        {&TFormCrane::cboCraneTypeDrawItem, form->cboCraneType, DrawCraneTypeItem, 1},
        {&TFormCrane::cboSourceTypeDrawItem, form->cboSourceType, DrawSourceTypeItem, 1},
        {&TFormCrane::cboChassisTypeDrawItem, form->cboChassisType, DrawChassisTypeItem, 3},
        {&TFormCrane::cboOutriggerBaseTypeDrawItem, form->cboOutriggerBaseType, DrawOutriggerBaseTypeItem, 4},
        {&TFormCrane::cboSuperstructureTypeDrawItem, form->cboSuperstructureType, DrawSuperstructureTypeItem, 3},
        {&TFormCrane::cboBuildingSetBaseStyleDrawItem, form->cboBuildingSetBaseStyle, DrawBaseStyleItem, 3},
        {&TFormCrane::cboBuildingSetCabStyleDrawItem, form->cboBuildingSetCabStyle, DrawCabStyleItem, 1},
        {&TFormCrane::cboSuspensionStyleDrawItem, form->cboSuspensionStyle, DrawSuspensionStyleItem, 2},
    };
    const QRect rect(0, 0, 260, 40);
    // Renders into a white RGB32 image through a TCanvas, so two draw paths can be compared pixel
    // for pixel.
    const auto render = [&rect](const std::function<void(TCanvas*)>& draw) {
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        draw(&canvas);
        return image;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        const TTypePicker* picker = nullptr;
        for (const TTypePicker& p : TypePickers())
            if (c.combo->objectName() == QLatin1String(p.Name))
                picker = &p;
        ASSERT_NE(picker, nullptr);
        // The handler's output must equal drawing the picker's item directly, with the item built
        // by PickerItem from the same picker, index and rect.
        const QImage handled = render([&](TCanvas* canvas) { (form.get()->*c.handler)(canvas, c.index, rect, true); });
        const QImage own = render(
            [&](TCanvas* canvas) { c.draw(canvas, PickerItem(*picker, *c.combo, c.index, rect, true)); });
        EXPECT_EQ(handled, own);
        EXPECT_EQ(PixelColor(handled, 1, 1), clYellow); // a selected item's background
        int drawn = 0; // pixels of the picture or text over the background
        for (int y = 0; y < handled.height(); ++y)
            for (int x = 0; x < handled.width(); ++x)
                drawn += PixelColor(handled, x, y) != clYellow;
        // More than 20 pixels differ from the background, so the item is not just a blank fill.
        EXPECT_GT(drawn, 20);
    }
}

TEST_F(FormCraneTest, ShortcutsWorkInTheNumberEditsAndTheAxleGrid)
{
    // Under the German locale a typed point becomes the comma in number edits; the data version
    // edit drops it and keeps digits only.
    LocaleGuard german(GermanLocale());
    const struct {
        const char* edit;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"edtLoadCapacity", "0,0", "46.5", "46,5"},
        {"edtMaxMainBoomLength", "0,0", "46.5", "46,5"},
        {"edt0ChassisLength", "0,0", "46.5", "46,5"},
        {"edtRotationCenterFromBack", "0,0", "-2.5", "-2,5"},
        {"edtBoomWidth", "0,7", "46.5", "46,5"},
        {"edtDataVersion", "0", "46.5", "465"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        // ExpectEditShortcuts checks, from the given starting text, that the edit's shortcuts
        // leave the expected text.
        ASSERT_NO_FATAL_FAILURE(ExpectEditShortcuts(Edit(c.edit), c.before, c.typed, c.after));
    }
    // What the shortcuts left in the edit is what the crane holds.
    EXPECT_TRUE(form->Modified);
    // The text in the edit is what the form reports for it through FormText.
    EXPECT_EQ(FormText(form.get(), "edtLoadCapacity"), "46,5");

    // The grid cell editor takes the same shortcuts with the same comma conversion.
    form->edtAxles->setText("2");
    form->stgAxles->setCurrentCell(0, 1);
    form->stgAxles->edit(form->stgAxles->currentIndex());
    auto* cell = qobject_cast<QLineEdit*>(form->stgAxles->indexWidget(form->stgAxles->currentIndex()));
    ASSERT_NE(cell, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectEditShortcuts(cell, "0,0", "46.5", "46,5"));
}

// The first click is answered No and the second Yes; the dialog texts come from the prompt
// recorder.
TEST_F(FormCraneTest, NewUuidOnYesAndStoredEitherWay)
{
    form->Filling = true;
    form->edtUUID->setText("{OLD}");
    form->Filling = false;
    // The answers are taken in order, one for each click.
    prompt.answers = {mrNo, mrYes};
    QTest::mouseClick(form->btnCreateNewUUID, Qt::LeftButton);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].text, "Create new UUID?");
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNo);
    // Answered No, the UUID keeps its text, yet the click has stored the crane.
    EXPECT_EQ(form->edtUUID->text(), "{OLD}");
    EXPECT_TRUE(form->Modified);
    QTest::mouseClick(form->btnCreateNewUUID, Qt::LeftButton);
    EXPECT_NE(form->edtUUID->text(), "{OLD}");
    // A new UUID is 36 uppercase hex digits and hyphens in braces.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F-]{36}\\}$").match(form->edtUUID->text()).hasMatch())
        << form->edtUUID->text().toStdString();
}

TEST_F(FormCraneTest, ColourPanelsAskTheColourDialog)
{
    // The panel starts with a known colour, so a cancelled dialog can be seen to leave it alone.
    SetFormColor(form.get(), "pnlChassisColor", 0x123456);
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    // The queued colours answer the dialogs in order; −1 is the cancel answer, which changes and
    // redraws nothing.
    prompt.colors = {-1, 0x0000FF};
    QTest::mouseClick(form->pnlChassisColor, Qt::LeftButton);
    EXPECT_EQ(FormColor(form.get(), "pnlChassisColor"), 0x123456);
    EXPECT_FALSE(form->Modified);
    EXPECT_EQ(redrawn.size(), 0);
    QTest::mouseClick(form->pnlChassisColor, Qt::LeftButton);
    EXPECT_EQ(FormColor(form.get(), "pnlChassisColor"), 0x0000FF);
    // The stored value keeps red in its low byte, so 0x0000FF paints the panel pure red.
    EXPECT_EQ(form->pnlChassisColor->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(form->Modified);
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn[0][0].toInt(), -1);
    EXPECT_EQ(prompt.dialogs, QStringList({"color", "color"}));
    // Only a colour panel is served.
    form->pnlChassisColorClick(form->edtTitle);
    // The handler called with a line edit opens no dialog, so the count stays 2.
    EXPECT_EQ(prompt.dialogs.size(), 2);
}

TEST_F(FormCraneTest, CabTemplateFillsTheCabEdits)
{
    LocaleGuard german(GermanLocale());
    // The template button selects cab style 1, shows its page and position panel, and writes the
    // template's five sizes in the locale's format.
    QTest::mouseClick(form->sbUseCabTemplate, Qt::LeftButton);
    EXPECT_EQ(form->cboBuildingSetCabStyle->currentIndex(), 1);
    EXPECT_EQ(form->nbBuildingSetCab->currentIndex(), 1);
    EXPECT_FALSE(form->pnlCapPos->isHidden());
    EXPECT_EQ(Edit("edtCab1Height1")->text(), "1,85");
    EXPECT_EQ(Edit("edtCab1Height2")->text(), "1,20");
    EXPECT_EQ(Edit("edtCab1Length1")->text(), "2,25");
    EXPECT_EQ(Edit("edtCab1Length2")->text(), "0,45");
    EXPECT_EQ(Edit("edtCabWidth")->text(), "0,95");
    EXPECT_TRUE(form->Modified);

    form->Modified = false;
    // With no template selected, the button does nothing and stores nothing.
    form->cboCapTemplate->setCurrentIndex(-1);
    QTest::mouseClick(form->sbUseCabTemplate, Qt::LeftButton);
    EXPECT_FALSE(form->Modified);
}

// The manufacturer button's dialog, doing what `act` does on it before it is closed.
void AnswerManufacturerDialog(std::function<void(TFormManufacturer*)> act = {})
{
    // Registers a handler for the next manufacturer dialog; it runs act and then closes the dialog
    // with its close button.
    AnswerNextDialog<TFormManufacturer>([act](TFormManufacturer* dialog) {
        if (act)
            act(dialog);
        dialog->sbClose->click();
    });
}

TEST_F(FormCraneTest, ManufacturerListIsRefilledKeepingTheChoice)
{
    // The chosen name must already be in the list, so its position can be checked after the list
    // is refilled.
    const int index = form->cboManufacturer->findText("Liebherr");
    ASSERT_GE(index, 0);
    form->cboManufacturer->setCurrentIndex(index);
    AnswerManufacturerDialog([](TFormManufacturer* d) {
        d->sbNewClick();
        d->edtManufacturer->setText("Aaa'new");
        d->sbOKClick();
    });
    // After the dialog closes, the list is refilled, keeping the choice and adding the new name;
    // the quote in the name is kept.
    form->btnManufacturerEditClick();
    EXPECT_EQ(form->cboManufacturer->currentText(), "Liebherr");
    EXPECT_GE(form->cboManufacturer->findText("Aaa'new"), 0);

    // Renamed in the dialog, the crane's manufacturer stays chosen under its new name.
    AnswerManufacturerDialog([](TFormManufacturer* d) {
        d->lvManufacturer->setCurrentItem(d->lvManufacturer->findItems("Liebherr", Qt::MatchExactly, 1).value(0));
        d->sbEditClick();
        d->edtManufacturer->setText("Liebherr-Werk");
        d->sbOKClick();
    });
    form->btnManufacturerEditClick();
    EXPECT_EQ(form->cboManufacturer->currentText(), "Liebherr-Werk");

    // With the chosen manufacturer deleted from the table, the refilled list has nothing to
    // select, so the choice becomes −1 and nothing is stored.
    main->Database->exec("DELETE FROM hersteller WHERE name=?", {QString("Liebherr-Werk")});
    AnswerManufacturerDialog();
    form->btnManufacturerEditClick();
    EXPECT_EQ(form->cboManufacturer->currentIndex(), -1);
    EXPECT_FALSE(form->Modified);
}

TEST_F(FormCraneTest, LoadingAMissingCraneShowsZerosAndNoTypes)
{
    Choose(form->cboChassisType, 2);
    Edit("edtTitle")->setText("x");
    // Id 42 has no row, so LoadCrane fails, but it still clears the form.
    EXPECT_FALSE(form->LoadCrane(42));
    // Every non-boom edit reads "0"; boom edits keep their start values, so the comparison follows
    // w.Boom.
    for (const TCraneEditWiring& w : CraneEditWiring()) {
        // Boom edits keep their defaults.
        EXPECT_EQ(Edit(w.Name)->text() == "0", !w.Boom) << w.Name << " " << Edit(w.Name)->text().toStdString();
    }
    for (QComboBox* type : {form->cboCraneType, form->cboChassisType, form->cboSuperstructureType,
                            form->cboOutriggerBaseType})
        EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_FALSE(form->Modified);
    EXPECT_FALSE(form->Filling);
    EXPECT_FALSE(form->Busy);
}

// ---- With the crane record ----

class FormCraneRecord : public FormCraneTest {
protected:
    // Inserts a kran row whose measurement text has an MN section with three values and an AB
    // section with two, and whose colour text holds two values separated by ';'.
    int InsertSavedCrane()
    {
        return InsertKranRow(*main->Database,
                             {"{ABC}", 3, ManufacturerIdByName("Tadano"), "SN-1", 1, "Prospekt", 1, "AC 40",
                              12.5, 40.25, "255;65280", "MN:1.5,2.25,3;AB:6.2,7.5;", ""});
    }
    // Reads the row with each column through SQL quote(), so text and numbers can be told apart.
    sqlite_fields Row(int id) { return QuotedKranRow(*main->Database, id); }
    QString Column(int id, const char* column) { return FieldText(Row(id), column); }
};

TEST_F(FormCraneRecord, LoadingFillsTheControlsAndStoresNothing)
{
    LocaleGuard german(GermanLocale());
    const int id = InsertSavedCrane();
    // The row is kept so the test can prove that loading writes nothing back.
    const sqlite_fields before = Row(id);
    form->Modified = true;
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    // Modified was set before the load; a successful load must clear it.
    ASSERT_TRUE(form->LoadCrane(id));

    EXPECT_EQ(Row(id), before);
    EXPECT_FALSE(form->Modified);
    EXPECT_FALSE(form->Filling);
    EXPECT_FALSE(form->Busy);
    EXPECT_EQ(form->lblKranID->text(), QString::number(id));
    EXPECT_EQ(form->edtUUID->text(), "{ABC}");
    EXPECT_EQ(form->edtDataVersion->text(), "3");
    EXPECT_EQ(form->cboManufacturer->currentText(), "Tadano");
    EXPECT_EQ(form->edtSerialNo->text(), "SN-1");
    EXPECT_EQ(form->cboSourceType->currentIndex(), 1);
    EXPECT_EQ(form->edtSource->text(), "Prospekt");
    EXPECT_EQ(form->edtTitle->text(), "AC 40");
    EXPECT_EQ(form->edtLoadCapacity->text(), "12,5");
    EXPECT_EQ(form->edtMaxMainBoomLength->text(), "40,25");
    // The MN values 1.5, 2.25 and 3 fill the rotation center, boom pivot height and pivot
    // distance, with two decimals and the German comma.
    EXPECT_EQ(form->edtRotationCenterFromBack->text(), "1,50");
    EXPECT_EQ(form->edtHeightBoomSlewingPoint->text(), "2,25");
    EXPECT_EQ(form->edtRotationCenterToBoomSlewingPoint->text(), "3,00");
    EXPECT_EQ(form->edtOutriggerBase->text(), "6,2;7,5");
    // The two values of the colour text go to the chassis and superstructure panels in that order.
    EXPECT_EQ(form->pnlChassisColor->Color(), 255);
    EXPECT_EQ(form->pnlSuperstructureColor->Color(), 65280);
    // The crane type's boom pages are shown (lattice boom crane).
    EXPECT_EQ(form->cboCraneType->currentIndex(), 1);
    EXPECT_TRUE(form->pgcBoom->isTabVisible(form->pgcBoom->indexOf(form->tsLatticeCrane)));
    EXPECT_FALSE(form->pgcBoom->isTabVisible(form->pgcBoom->indexOf(form->tsLuffingJib)));
    // Drawn once, after loading, without any dimension.
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn[0][0].toInt(), -1);
    // The editor's preview never draws the boom.
    EXPECT_EQ(form->Kran->Boom->BoomType, -1);
}

TEST_F(FormCraneRecord, TypingTheTitleStoresTheRowAsTyped)
{
    const int id = InsertSavedCrane();
    ASSERT_TRUE(form->LoadCrane(id));
    form->edtTitle->clear();
    form->Modified = false;
    // The title holds quotes and statement text; the row must keep it unchanged as plain text.
    QTest::keyClicks(form->edtTitle, "O'Neil x'); DROP TABLE kran;--");
    EXPECT_TRUE(form->Modified);
    // quote() doubles each single quote, so this is exactly the typed title stored as a value.
    EXPECT_EQ(Column(id, "quote(bezeichnung)"), "'O''Neil x''); DROP TABLE kran;--'");
    // Only the title changed; the measurements come back in the editor's form, with its empty wheel page.
    sqlite_fields row = Row(id);
    EXPECT_EQ(row["quote(uuid)"], "'{ABC}'");
    // A store writes the whole measurement text in the editor's own form, with two-decimal values
    // and every section, even though only the title changed.
    EXPECT_EQ(row["quote(abmessungen)"], "'MN:1.50,2.25,3.00;RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;AB:6.2,7.5;'");
}

TEST_F(FormCraneRecord, TypingANumberStoresItInStorageForm)
{
    LocaleGuard german(GermanLocale());
    const int id = InsertSavedCrane();
    ASSERT_TRUE(form->LoadCrane(id));
    form->edtHeightBoomSlewingPoint->clear();
    // Typed under the German locale, the point is shown as a comma but stored with a point in the
    // second MN slot.
    QTest::keyClicks(form->edtHeightBoomSlewingPoint, "4.75");
    EXPECT_EQ(form->edtHeightBoomSlewingPoint->text(), "4,75");
    EXPECT_EQ(Column(id, "quote(abmessungen)"), "'MN:1.50,4.75,3.00;RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;AB:6.2,7.5;'");
    // Storing also updates the preview crane's boom pivot height.
    EXPECT_EQ(form->Kran->Boom->Pivot.y, 4.75);
    form->edtLoadCapacity->clear();
    QTest::keyClicks(form->edtLoadCapacity, "60,5");
    // The unquoted result shows the load capacity is stored as a number, not as text.
    EXPECT_EQ(Column(id, "quote(tragfaehigkeit)"), "60.5");
}

TEST_F(FormCraneRecord, ColourAndUuidReachTheRow)
{
    const int id = InsertSavedCrane();
    ASSERT_TRUE(form->LoadCrane(id));
    prompt.colors = {0x00FFFF};
    prompt.answers = {mrYes};
    QTest::mouseClick(form->pnlSuperstructureColor, Qt::LeftButton);
    // Only the superstructure colour, the second value of the colour text, changes to the chosen
    // 0x00FFFF.
    EXPECT_EQ(Column(id, "quote(farben)"), "'255;65535'");
    QTest::mouseClick(form->btnCreateNewUUID, Qt::LeftButton);
    EXPECT_NE(Column(id, "quote(uuid)"), "'{ABC}'");
    // A new UUID answered Yes goes into the row exactly as the edit shows it.
    EXPECT_EQ(Column(id, "quote(uuid)"), "'" + form->edtUUID->text() + "'");
}

TEST_F(FormCraneRecord, PreviewSpreadFollowsTheOutriggerTypeAndUnit)
{
    const int id = InsertSavedCrane();
    ASSERT_TRUE(form->LoadCrane(id));
    // The preview spread after each outrigger base type, which the outrigger base and the wheel
    // chain receive alike.
    const struct {
        int index;
        double spread;
    } cases[] = {{-1, 6.0}, {0, -1.0}, {1, 6.0}, {4, 6.0}};
    for (const auto& c : cases) {
        // setCurrentIndex does not emit activated, so RedrawViews is called to rebuild the preview
        // crane.
        form->cboOutriggerBaseType->setCurrentIndex(c.index);
        form->RedrawViews(0);
        EXPECT_EQ(form->Kran->Outriggerbase->PreviewSpread, c.spread) << c.index;
        EXPECT_EQ(form->Kran->WheelChain->PreviewSpread, c.spread) << c.index;
    }
    // Setting the program's Unit to 1 changes the spread the preview gets for type 2.
    main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    form->cboOutriggerBaseType->setCurrentIndex(2);
    form->RedrawViews(0);
    EXPECT_EQ(form->Kran->Outriggerbase->PreviewSpread, 18.0);
}

TEST_F(FormCraneRecord, ViewAnglesTurnTheParts)
{
    form->lblAngleChassis->setText("355.0");
    // The spin handlers also set the preview parts: 355 + 5 wraps the chassis angle to 0.
    form->SpinChassisTopClick();
    EXPECT_EQ(form->Kran->Chassis->Angle, 0.0);
    form->SpinChassisBottomClick();
    EXPECT_EQ(form->Kran->Chassis->Angle, 355.0);
    form->SpinSuperstructureTopClick();
    EXPECT_EQ(form->Kran->Superstructure->SlewAngle, 5.0);
    form->lblAngleSuperstructureClick();
    EXPECT_EQ(form->Kran->Superstructure->SlewAngle, 0.0);
    // Loading keeps the angles: they belong to the preview, not to the crane.
    form->SpinChassisBottomClick();
    // A second bottom click left 350, and the load keeps both the chassis angle and its label.
    ASSERT_TRUE(form->LoadCrane(InsertSavedCrane()));
    EXPECT_EQ(form->Kran->Chassis->Angle, 350.0);
    EXPECT_EQ(form->lblAngleChassis->text(), "350.0");
}

TEST_F(FormCraneTest, BoomEditsStartWithTheirDefaultsInTheUsersFormat)
{
    LocaleGuard german(GermanLocale());
    // The form is built while the German locale is active, so the boom edits' start values appear
    // with commas.
    TFormCrane german_form;
    EXPECT_EQ(german_form.findChild<QLineEdit*>("edtBoomWidth")->text(), "0,7");
    EXPECT_EQ(german_form.findChild<QLineEdit*>("edtPikeWidth")->text(), "0,5");
    EXPECT_EQ(german_form.findChild<QLineEdit*>("edtSelfMobStyle2_Length13")->text(), "0,7");
}

TEST_F(FormCraneTest, BusyRedrawDrawsNothingAndTheMeasurementsPageRedraws)
{
    QSignalSpy redrawn(form.get(), &TFormCrane::ViewsRedrawn);
    // While Busy, RedrawViews emits nothing.
    form->Busy = true;
    form->RedrawViews(5);
    EXPECT_EQ(redrawn.size(), 0);
    form->Busy = false;
    // Only moving to page 1, the measurements sheet, redraws, with tag 0; moving to another page
    // does not.
    form->pgKrandaten->setCurrentIndex(2);
    EXPECT_EQ(redrawn.size(), 0);
    form->pgKrandaten->setCurrentIndex(1);
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn[0][0].toInt(), 0);
}

TEST_F(FormCraneTest, RedrawLeavesTheViewsWhite)
{
    form->kvFrontView->resize(263, 181);
    // The bitmap is first painted red, so any pixel not cleared by the redraw would show.
    form->kvFrontView->Bitmap->Canvas()->Brush.SetColor(clRed);
    form->kvFrontView->Bitmap->Canvas()->Rectangle(0, 0, 263, 181);
    form->RedrawViews(0);
    const QImage image = form->kvFrontView->Bitmap->Image();
    // A corner, the centre and the opposite corner are white after the redraw.
    ExpectPixels(image, {{0, 0, clWhite}, {131, 90, clWhite}, {262, 180, clWhite}});
}

TEST_F(FormCraneTest, FirstShowDrawsTheGuidesAndClearsModified)
{
    // Both notebooks are set away from their first page, so the first show can be seen to reset
    // them.
    form->pgKrandaten->setCurrentIndex(3);
    form->pcAbmessungen->setCurrentIndex(2);
    form->Modified = true;
    // The first show selects page 0 of both notebooks, draws the guide images and clears Modified.
    form->show();
    EXPECT_FALSE(form->Modified);
    EXPECT_EQ(form->pgKrandaten->currentIndex(), 0);
    EXPECT_EQ(form->pcAbmessungen->currentIndex(), 0);
    const QImage cross = form->imgSternabstuetzung->pixmap().toImage();
    ASSERT_FALSE(cross.isNull());
    const int w = cross.width(), h = cross.height();
    // The cross image is black at its centre and at two left corners but white at the top middle.
    EXPECT_TRUE(PaintedNear(cross, w / 2, h / 2, clBlack));
    EXPECT_TRUE(PaintedNear(cross, 2, 2, clBlack));
    EXPECT_TRUE(PaintedNear(cross, 2, h - 3, clBlack));
    EXPECT_EQ(PixelColor(cross, w / 2, 3), clWhite);
    const QImage arrow = form->imgOutrigger3->pixmap().toImage();
    EXPECT_TRUE(PaintedNear(arrow, arrow.width() - 3, arrow.height() / 2, clBlack));
    EXPECT_EQ(PixelColor(arrow, 3, arrow.height() / 2), clWhite);
}

// Every control that the editor's texts reach by name is on the form, of a class that shows it.
TEST_F(FormCraneTest, EveryControlOfTheTextsIsOnTheForm)
{
    // Hint entries only need the control to exist; labels, buttons and group boxes carry their own
    // captions.
    for (const TControlText& entry : CraneFormTexts()) {
        QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(entry.Control));
        ASSERT_NE(control, nullptr) << entry.Control;
        if (entry.Rule == TTextRule::Hint)
            continue;
        if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QGroupBox*>(control))
            continue;
        // Any other control takes its text as a tab caption; a QTabWidget keeps its pages inside
        // an inner stacked widget, so the tab widget is the grandparent.
        auto* tabs = qobject_cast<QTabWidget*>(control->parentWidget()->parentWidget());
        ASSERT_NE(tabs, nullptr) << entry.Control;
        EXPECT_GE(tabs->indexOf(control), 0) << entry.Control;
    }
    int units = 0;
    for (const char* name : CraneLengthUnitLabels()) {
        EXPECT_NE(form->findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
        ++units;
    }
    // The list of length unit labels has 53 names, and each one exists as a QLabel.
    EXPECT_EQ(units, 53);
    for (const TListTitles& list : CraneListTitles()) {
        auto* view = form->findChild<QTreeWidget*>(QString::fromLatin1(list.List));
        ASSERT_NE(view, nullptr) << list.List;
        EXPECT_EQ(view->columnCount(), list.Count) << list.List;
    }

    // Layout captions that no language changes.
    EXPECT_EQ(form->findChild<QLabel*>("Label12")->text(), "ID:");
    EXPECT_EQ(form->findChild<QLabel*>("TntLabel1")->text(), "UUID:");
    EXPECT_EQ(form->findChild<QLabel*>("TntLabel2")->text(), "Data-Version:");
    EXPECT_EQ(form->findChild<QLabel*>("lbl4")->text(), "Style");
    EXPECT_EQ(form->btnCreateNewUUID->text(), "Create new UUID");
    EXPECT_EQ(form->btnManufacturerEdit->text(), "...");
    EXPECT_EQ(form->btnEditOutriggerbase->text(), "...");
    EXPECT_EQ(form->lblKranID->text(), "0");
}

struct LanguageCase {
    int language;
    bool imperial;
};

class FormCraneLanguage : public FormCraneTest, public ::testing::WithParamInterface<LanguageCase> {};

// The editor's own captions, tabs and unit labels follow the text table and the working
// database's unit whenever the language is applied again.
TEST_P(FormCraneLanguage, CaptionsAndUnitLabels)
{
    const LanguageCase& c = GetParam();
    // The language is switched and the working database's unit may be set to 1 (imperial) before
    // the captions are applied again.
    main->Language->SetLanguage(c.language);
    if (c.imperial)
        main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    form->ApplyLanguage();

    // Every length unit label shows "_ft" text in imperial and "_m" text in metric; the text must
    // not be empty.
    const QString length = LangText(c.imperial ? "_ft" : "_m");
    ASSERT_FALSE(length.isEmpty());
    EXPECT_EQ(form->windowTitle(), LangText("cranes"));
    EXPECT_EQ(form->findChild<QLabel*>("StaticText2")->text(), LangText("title") + ":");
    EXPECT_EQ(form->findChild<QLabel*>("lblChassisType")->text(), LangText("Crane.lblChassisType.Caption") + ":");
    EXPECT_EQ(form->pgKrandaten->tabText(1), LangText("Crane.TabSheetMeasurements.Caption"));
    EXPECT_EQ(form->pcAbmessungen->tabText(form->pcAbmessungen->indexOf(form->tsBoom)), LangText("boom"));
    EXPECT_EQ(form->findChild<QLabel*>("pnlCabWidth")->text(), " " + LangText("cabwidth"));
    EXPECT_EQ(form->tbNewHook->toolTip(), LangText("Hook.New.Hint"));
    for (const char* name : CraneLengthUnitLabels())
        EXPECT_EQ(form->findChild<QLabel*>(QString::fromLatin1(name))->text(), length) << name;
    EXPECT_EQ(form->findChild<QLabel*>("Label9")->text(), LangText("_to"));
    EXPECT_EQ(form->findChild<QLabel*>("Label36")->text(), LangText("_angle"));
    // The hook list's second header combines the hook block caption with "_lbs" in imperial and
    // "_to" in metric.
    EXPECT_EQ(form->lvHook->headerItem()->text(1),
              LangText("hookblock") + "(" + LangText(c.imperial ? "_lbs" : "_to") + ")");
    ASSERT_EQ(form->cboSourceType->count(), 2);
    EXPECT_EQ(form->cboSourceType->itemText(1), LangText("craneflyer"));
}

// 1000 is named German and 1001 English, each run in metric and imperial.
INSTANTIATE_TEST_SUITE_P(FormCrane, FormCraneLanguage,
                         ::testing::Values(LanguageCase{1000, false}, LanguageCase{1000, true},
                                           LanguageCase{1001, false}, LanguageCase{1001, true}),
                         [](const auto& info) {
                             return std::string(info.param.language == 1000 ? "German" : "English") +
                                    (info.param.imperial ? "Imperial" : "Metric");
                         });

TEST_F(FormCraneTest, LanguageSwitchKeepsTheSourceType)
{
    // Refilling the source list for a new language must keep index 1 selected without storing.
    form->cboSourceType->setCurrentIndex(1);
    main->Language->SetLanguage(1000);
    form->ApplyLanguage();
    EXPECT_EQ(form->cboSourceType->currentIndex(), 1);
    EXPECT_FALSE(form->Modified);
}

TEST_F(FormCraneTest, PickersHoldTheTypeCodesAndTheTemplate)
{
    const struct {
        const char* name;
        int items;
    } pickers[] = {{"cboCraneType", 3},           {"cboChassisType", 4},         {"cboSuperstructureType", 4},
                   {"cboOutriggerBaseType", 5},   {"cboBuildingSetBaseStyle", 4}, {"cboBuildingSetCabStyle", 2},
                   {"cboSuspensionStyle", 4},     {"cbbLuffingJibType", 3},      {"cbbSelferectingMobileCranes", 4}};
    // Each picker's items are the digits 0 to count − 1 as text, which the draw handlers use to
    // draw pictures and captions.
    for (const auto& p : pickers) {
        auto* combo = form->findChild<QComboBox*>(p.name);
        ASSERT_NE(combo, nullptr) << p.name;
        ASSERT_EQ(combo->count(), p.items) << p.name;
        for (int i = 0; i < p.items; ++i)
            EXPECT_EQ(combo->itemText(i), QString::number(i)) << p.name;
    }
    EXPECT_EQ(form->cboCapTemplate->count(), 1);
    EXPECT_EQ(form->cboCapTemplate->currentText(), "ZAZ Basic");
    // Both lists start sorted ascending by column 1, and the zoom starts at 60, the value the
    // wheel and preview tests begin from.
    EXPECT_EQ(form->LoadSortColumn, 1);
    EXPECT_TRUE(form->LoadSortAscending);
    EXPECT_EQ(form->HookSortColumn, 1);
    EXPECT_TRUE(form->HookSortAscending);
    EXPECT_EQ(form->Zoom, 60);
    EXPECT_FALSE(form->Modified);
}

} // namespace

// The editor's controls are found through an index; it must give what a search of the form gives.
TEST_F(OpenedEditor, IndexedControlsAreThoseASearchFinds)
{
    // Each named object the form holds must be found the same way through FormControl's index as
    // by findChild.
    int names = 0;
    for (QObject* child : form->findChildren<QObject*>()) {
        const QByteArray name = child->objectName().toLatin1();
        if (name.isEmpty()) continue;
        ++names;
        // FormControl takes the name as Latin-1 bytes, so the object name is converted before the
        // lookup.
        EXPECT_EQ(FormControl<QObject>(form, name.constData()), form->findChild<QObject*>(child->objectName()))
            << name.constData();
    }
    EXPECT_GT(names, 160); // the edits alone are 160
    // The lookup is typed: a name that belongs to a control of another class gives nullptr, as
    // does an unknown name.
    EXPECT_EQ(FormControl<QLineEdit>(form, "cboChassisType"), nullptr); // a combo, not an edit
    EXPECT_EQ(FormControl<QLineEdit>(form, "no such control"), nullptr);
    // A control made later is still found.
    auto* late = new QLineEdit(form);
    late->setObjectName("edtMadeLater");
    // A control created and named after the form was built is found too.
    EXPECT_EQ(FormControl<QLineEdit>(form, "edtMadeLater"), late);
}
