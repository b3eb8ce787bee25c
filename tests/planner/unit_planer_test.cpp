/*
 * Tests the planner form as a whole. It covers what the form shows for a stored crane or for none,
 * captions and hints in English and German, imperial unit texts, and the split into four quarters.
 * It also covers the cascade level of each configuration combo, the end of the automatic telescope
 * choice, display texts of stored values, and combo tints. WholeDatabase snapshots five tables to
 * prove nothing was written. Shown reads a caption or hint by object name, Fill loads a combo
 * silently, and DrawnItem paints one list item.
 */
#include "app/clanguage.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/chart_rows.h"
#include "support/image_probe.h"
#include "support/main_window_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// Each row becomes table.column=value, with rows ordered by their first column, so two snapshots
// are equal only if none of the five tables changed.
QStringList WholeDatabase(sqlite_db& db)
{
    QStringList rows;
    for (const char* table : {"kran", "hersteller", "kranlast", "kranhaken", "programm"})
        for (const sqlite_fields& row : db.query(QString("SELECT * FROM %1 ORDER BY 1;").arg(table)))
            for (const auto& [column, value] : row)
                rows << QString("%1.%2=%3").arg(table, QString::fromStdString(column), QString::fromStdString(value));
    return rows;
}

enum class Shows { Caption, Hint };

// What a control shows: its caption (a label's or button's text, a group's title, a page's tab) or
// its hint.
QString Shown(TFormPlaner& planer, const char* name, Shows what)
{
    // findChild searches only below the form, so the form's own name is matched first.
    QWidget* widget = planer.objectName() == QLatin1String(name) ? &planer : planer.findChild<QWidget*>(name);
    if (!widget)
        return "<no control>";
    // A hint is the tool tip of any kind of control. A caption depends on the kind: the form gives
    // its window title, and a tab page gives its tab's text in either tab widget.
    if (what == Shows::Hint)
        return widget->toolTip();
    if (widget == &planer)
        return planer.windowTitle();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    for (QTabWidget* tabs : {planer.pgViews, planer.pc3DHelpView})
        if (const int page = tabs->indexOf(widget); page >= 0)
            return tabs->tabText(page);
    // The two fallback texts make a missing or unmatched control fail the comparison with a
    // readable value.
    return "<no caption>";
}

// Fills a combo as the cascade does: items without a change signal, the first one chosen.
void Fill(QComboBox* combo, const QStringList& items)
{
    // The blocker keeps currentIndexChanged and the other signals from reaching the form's
    // handlers during the fill. An empty list leaves nothing chosen.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// One item of a configuration combo as its list draws it, into a white image.
QImage DrawnItem(QComboBox* combo, int index, bool selected)
{
    QImage image = WhiteImage(120, 18);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 18);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    // Painting through the delegate draws the item as the open list would, without opening the
    // popup. The option's state picks the selected or the plain look.
    combo->itemDelegate()->paint(&painter, option, combo->model()->index(index, 0));
    return image;
}

} // namespace

using Planner = MainWindowTest;

TEST_F(Planner, ShowsCraneOneAndWritesNothing)
{
    // The crane row is written directly. Its title holds a non-ASCII letter and double quotes,
    // which must reach lblCraneTitle unchanged.
    main->Database->exec("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,bezeichnung,"
                         "tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                         "VALUES(1,'{A}',1,16,'S1',-1,'',0,?,50,40,'16777215;16888215','AB:;','');",
                         {QString::fromUtf8("LTM 1050 \"Süd\"")});
    // With a chart, so that the cascade has nothing to report.
    const int chart = InsertChart(*main->Database, {{"hauptauslegerlaenge", 30.0}});
    InsertTelescope(*main->Database, chart, 1, 30.0, "100;100;0;");
    InsertData(*main->Database, chart, 1, 1, 20.0, 150.0, 10.0);
    // The snapshot is taken before the form exists and compared after the form is closed and
    // destroyed.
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
    // No message box was shown; on failure, the last prompt text is printed.
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(Planner, WithoutACraneShowsEmptyWhiteViewsInGerman)
{
    // German is chosen before the form is built, so its captions come out in German.
    main->btnGerman->click();
    TFormPlaner planer;
    planer.resize(800, 600);
    planer.show();
    EXPECT_EQ(planer.windowTitle(), "Darstellung");
    EXPECT_EQ(planer.lblManufacturer->text(), "Kranhersteller:");
    // With no crane row stored, CraneId is -1 and the front view stays white.
    EXPECT_EQ(planer.Planer->Cranes->CraneId(), -1);
    EXPECT_EQ(planer.lblCraneTitle->text(), "");
    const QImage& front = planer.KranView3DFront->Bitmap->Image();
    ASSERT_GT(front.width(), 10);
    EXPECT_EQ(front.pixelColor(front.width() / 2, front.height() / 2), QColor(Qt::white));
}

struct ShownText {
    const char* control;
    Shows what;
    const char* english;
    const char* german;
};

// Each row names a control by object name, says whether its caption or its hint is compared, and
// gives the expected English and German texts. Leading spaces in some captions are part of the
// expected text.
const ShownText kShownTexts[] = {
    {"FormPlaner", Shows::Caption, "View", "Darstellung"},
    {"lblWarningTabelle", Shows::Caption,
     "WARNING: THIS INFORMATION IS ONLY A GUIDE. The Notes are for illustration only and should not be relied upon "
     "to operate the crane. The individual crane\u2019s load chart, operating instructions and other instruction "
     "plates must be read and understood prior to operating the crane.",
     "WARNUNG: DIESE ANGABEN SIND NUR EIN ANHALT. Sie dienen allein der Veranschaulichung und sind keine Grundlage "
     "f\u00fcr den Kranbetrieb. Die Traglasttabelle des einzelnen Krans, die Betriebsanleitung und alle "
     "Hinweisschilder m\u00fcssen vor dem Kranbetrieb gelesen und verstanden sein."},
    {"Panel20", Shows::Caption, "Superstructure", "Oberwagen"},
    {"TabSheet3D", Shows::Caption, "3D View", "3D-Ansicht"},
    {"TabSheetTraglasttabelle", Shows::Caption, "Chart", "Tabelle"},
    {"TabSheetRotate", Shows::Caption, "Rotation View", "Drehansicht"},
    {"lblGrad1", Shows::Caption, "\u00b0", "\u00b0"},
    {"cpCranedata", Shows::Caption, "Crane data", "Krandaten"},
    {"cbAutoTelescop", Shows::Caption, "Automatically best telescope", "Automatisch bester Teleskopierzustand"},
    {"Panel14", Shows::Caption, " View", " Darstellung"},
    {"Panel39", Shows::Caption, " Main boom", " Hauptausleger"},
    {"Panel42", Shows::Caption, " Extension", " Verl\u00e4ngerung"},
    {"Panel44", Shows::Caption, " Load", " Last"},
    {"Panel46", Shows::Caption, " Chassis", " Unterwagen"},
    {"Panel7", Shows::Caption, "     Main boom", "     Hauptausleger"},
    {"Panel10", Shows::Caption, "     Hydraulic jib under load", "     Unter Last hydraulisch verstellbare Spitze"},
    {"Panel73", Shows::Caption, "     Self erecting Mobile Cranes", "     Mobilbaukran"},
    {"lblRegistrationNo", Shows::Caption, "Registration No.:", "Kennzeichen:"},
    {"lblAddOn", Shows::Caption, "Additonal:", "Zusatz:"},
    {"lblOperationMode", Shows::Caption, "Operating mode:", "Betriebsart:"},
    {"lblTippingLoad", Shows::Caption, "Tipping load:", "Kipplast:"},
    {"lblAngledAfter", Shows::Caption, "Off-set angle of extension to:", "Abwinkelung der Verl\u00e4ngerung ab:"},
    {"lblTelescope", Shows::Caption, "Telescope:", "Teleskopierung:"},
    {"StaticText11", Shows::Caption, "Main boom length:", "Hauptauslegerl\u00e4nge:"},
    {"StaticText2", Shows::Caption, "Angled:", "Abgewinkelt:"},
    {"StaticText4", Shows::Caption, "Boom extension:", "Auslegerverl\u00e4ngerung:"},
    {"StaticText8", Shows::Caption, "hydraulic off-setable:", "hydraulisch abwinkelbar:"},
    {"StaticText14", Shows::Caption, "Luffer angled:", "Wippe abgewinkelt:"},
    {"stxtShortJib", Shows::Caption, "Short jib length:", "Spitzenl\u00e4nge:"},
    {"Label52", Shows::Caption, "min. distance to boom bottom:", "min. Abstand zur Auslegerunterkante:"},
    {"ToolButtonViewTraglast", Shows::Caption, "Load capacity chart (t)", "Traglasttabelle (t)"},
    {"ToolButtonViewStuetzkraft", Shows::Caption, "Pressure load chart (kN)", "St\u00fctzkrafttabelle (kN)"},
    {"lblTo2", Shows::Caption, "max t", "max. t"},
    {"lblPressureToken", Shows::Caption, "kN", "kN"},
    {"lblM3", Shows::Caption, "m", "m"},
    {"lblVerlerM", Shows::Caption, "m", "m"},
    {"JvSpinButtonSuperstructure", Shows::Hint, "Slew superstructure", "Oberwagen drehen"},
    {"imgSuperstructure", Shows::Hint, "Slew superstructure", "Oberwagen drehen"},
    {"JvUpDownLoadCat", Shows::Hint, "Horizontal move of hook block", "Hakenflasche waagerecht verfahren"},
    {"Image19", Shows::Hint, "Horizontal move of hook block", "Hakenflasche waagerecht verfahren"},
    {"imgMainBoomLength", Shows::Hint, "Boom length", "Auslegerl\u00e4nge"},
    {"tbRasterverkleinern", Shows::Hint, "Reduce grid", "Raster verkleinern"},
    {"tbZoomAll", Shows::Hint, "Center view", "Ansicht zentrieren"},
    {"cbAutoTelescop", Shows::Hint, "The best load value from the telesope will used",
     "Der Teleskopierzustand mit der gr\u00f6\u00dften Traglast wird gew\u00e4hlt"},
    {"imgLoad", Shows::Hint, "Load", "Last"},
    {"imgBoomHeight", Shows::Hint, "Radius height", "Hubh\u00f6he"},
    {"lblInfoExtensionAngle", Shows::Hint, "Extension angle", "Winkel der Verl\u00e4ngerung"},
};

// A new form is built in each language; the German button is clicked before the second pass.
TEST_F(Planner, CaptionsAndHintsInBothLanguages)
{
    for (const bool german : {false, true}) {
        if (german)
            main->btnGerman->click();
        TFormPlaner planer;
        for (const ShownText& c : kShownTexts)
            EXPECT_EQ(Shown(planer, c.control, c.what), QString::fromUtf8(german ? c.german : c.english))
                << c.control << (german ? " in German" : " in English");
    }
}

// With the imperial setting, loads read klbs, pressures read t us and lengths read ft.
TEST_F(Planner, ImperialUnitsInCaptionsAndItemTexts)
{
    main->rbImperial->click();
    ASSERT_EQ(main->GetUnitSetting(), 1);
    TFormPlaner planer;
    const std::pair<const char*, const char*> captions[] = {
        {"ToolButtonViewTraglast", "Load capacity chart (klbs)"},
        {"ToolButtonViewStuetzkraft", "Pressure load chart (t us)"},
        {"lblTo2", "max klbs"},
        {"lblPressureToken", "t us"},
        {"lblM2", "ft"},
        {"lblM4", "ft"},
        {"lblM5", "ft"},
    };
    for (const auto& [control, text] : captions)
        EXPECT_EQ(Shown(planer, control, Shows::Caption), text) << control;
    // Lengths keep the digits they are given, while the outrigger base is written with two
    // decimals.
    EXPECT_EQ(planer.ComboDisplayText(planer.cbWippHALaenge, "40.5"), "40.5 ft");
    EXPECT_EQ(planer.ComboDisplayText(planer.cbSuspendCounterweight, "90"), "90 klbs");
    EXPECT_EQ(planer.ComboDisplayText(planer.cboOutriggerBase, "22"), "22.00 ft");
}

// The 301 x 203 sheet is split with integer halves, 150 and 101. The second column starts at x =
// 150 and the second row at y = 101, so the sheet's last pixel column and row stay uncovered.
TEST_F(Planner, ViewsTakeTheTruncatedQuartersOfAnOddSheet)
{
    TFormPlaner planer;
    planer.TabSheet3D->resize(301, 203);
    planer.pnlPlanerResize();
    const std::pair<QWidget*, QRect> quarters[] = {
        {planer.KranView3DFront, QRect(0, 0, 150, 101)},
        {planer.KranView3DFromLeft, QRect(150, 0, 150, 101)},
        {planer.KranView3DTop, QRect(0, 101, 150, 101)},
        {planer.pc3DHelpView, QRect(150, 101, 150, 101)},
    };
    for (const auto& [view, rect] : quarters)
        EXPECT_EQ(view->geometry(), rect) << view->objectName().toStdString();
}

TEST_F(Planner, EachConfigurationComboStartsTheCascadeAtItsLevel)
{
    TFormPlaner planer;
    // Each configuration combo maps to the level at which it restarts the cascade. Several combos
    // share 100, and -1 marks the combos that are not configuration combos.
    const std::pair<const char*, int> levels[] = {
        {"cbBoomType", 1},
        {"cbAddOn", 2},
        {"cboOperationMode", 3},
        {"cbCounterweight", 4},
        {"cbCentralCounterweight", 5},
        {"cbSuspendCounterweight", 6},
        {"cboWorkingArea", 7},
        {"cboOutriggerBase", 8},
        {"cboTippingLoad", 9},
        {"cbMainBoomLengthExtension", 10},
        {"cbBoomExtensionAngle", 100},
        {"cbHydMainBoomLength", 20},
        {"cbMainBoomExtensionLength", 21},
        {"cbHyraulicJibAngle", 22},
        {"cbStarrHALaenge", 30},
        {"cbStarrHAVerlaengerung", 31},
        {"cbStarrAbgewinkelt", 100},
        {"cbWippHALaenge", 40},
        {"cbWippHAVerlaengerung", 41},
        {"cbWippHAWinkel", 42},
        {"cbWippWippeWinkel", 43},
        {"cbSpitzlaenge", 50},
        {"cbMontagewinkel", 100},
        {"cboMobilbaukranWinkel", 61},
        {"cboMobilbaukranAuslegerUK", 100},
        {"cboTelescope", 100},
        // Not configuration combos.
        {"cboBoomLength", -1},
        {"cboRadius", -1},
        {"cboHydrauKlappWinkel", -1},
    };
    for (const auto& [name, level] : levels) {
        auto* combo = planer.findChild<QComboBox*>(name);
        ASSERT_NE(combo, nullptr) << name;
        EXPECT_EQ(planer.CascadeLevelOf(combo), level) << name;
    }
}

// Only a keyboard change of cboTelescope unticks the automatic choice, and nothing in this test
// ticks it again.
TEST_F(Planner, ATelescopeStateChosenByHandEndsTheAutomaticChoice)
{
    TFormPlaner planer;
    // Two items each, filled silently, so a Down key press has an item to move to.
    Fill(planer.cboTelescope, {"100;100;0;", "100;100;50;"});
    Fill(planer.cbBoomType, {"0", "10"});
    ASSERT_TRUE(planer.cbAutoTelescop->isChecked());

    // Other combos leave the box alone.
    QTest::keyClick(planer.cbBoomType, Qt::Key_Down);
    EXPECT_EQ(planer.cbBoomType->currentIndex(), 1);
    EXPECT_TRUE(planer.cbAutoTelescop->isChecked());

    QTest::keyClick(planer.cboTelescope, Qt::Key_Down);
    EXPECT_EQ(planer.cboTelescope->currentIndex(), 1);
    EXPECT_FALSE(planer.cbAutoTelescop->isChecked());
    // Once unticked, a further choice keeps it so.
    QTest::keyClick(planer.cboTelescope, Qt::Key_Up);
    EXPECT_EQ(planer.cboTelescope->currentIndex(), 0);
    EXPECT_FALSE(planer.cbAutoTelescop->isChecked());
}

TEST_F(Planner, CombosShowTheirStoredValuesAsTexts)
{
    TFormPlaner planer;
    Fill(planer.cboTelescope, {"100;100;50;0;;"});
    struct Case {
        QComboBox* combo;
        const char* stored;
        const char* shown;
    };
    // Codes for boom type, add-on, working range and operating mode show as names, and an unknown
    // code such as "x" shows as -1. The outrigger base gets two decimals and its unit, but 0.01
    // stays bare and -1 reads "none". The telescope drops trailing empty fields and joins the rest
    // with dashes. Angles and other lengths keep their digits and add a unit; the tipping load
    // adds none.
    const Case cases[] = {
        {planer.cbBoomType, "31", "Jib hydraulic"},
        {planer.cbBoomType, "x", "-1"},
        {planer.cbAddOn, "1", "SL - Superlift"},
        {planer.cboWorkingArea, "0", "360\u00b0"},
        {planer.cboOperationMode, "3", "Heavy"},
        {planer.cboOutriggerBase, "6.5", "6.50 m"},
        {planer.cboOutriggerBase, "0.01", "0.01"},
        {planer.cboOutriggerBase, "-1", "none"},
        {planer.cboTelescope, "100;100;50;0;;", "100-100-50-0 %"},
        {planer.cbMontagewinkel, "45", "45 \u00b0"},
        {planer.cboMobilbaukranWinkel, "12.5", "12.5 \u00b0"},
        {planer.cbSpitzlaenge, "12.5", "12.5 m"},
        {planer.cboMobilbaukranAuslegerUK, "3", "3 m"},
        {planer.cbCentralCounterweight, "10.5", "10.5 t"},
        {planer.cboTippingLoad, "75", "75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planer.ComboDisplayText(c.combo, c.stored), QString::fromUtf8(c.shown))
            << c.combo->objectName().toStdString() << " " << c.stored;

    Fill(planer.cboTelescope, {});
    // An empty telescope state still gets the space and the percent sign.
    EXPECT_EQ(planer.ComboDisplayText(planer.cboTelescope, ""), " %");
}

TEST_F(Planner, ComboWithAChoiceIsTintedYellow)
{
    TFormPlaner planer;
    Fill(planer.cbCounterweight, {"10", "20"});
    Fill(planer.cbCentralCounterweight, {"5"});
    const QPoint blank(110, 9); // right of the text
    // Two items give yellow when selected and light yellow otherwise, while the single-item combo
    // is silver.
    EXPECT_EQ(PixelColor(DrawnItem(planer.cbCounterweight, 0, true), blank.x(), blank.y()), clYellow);
    EXPECT_EQ(PixelColor(DrawnItem(planer.cbCounterweight, 1, false), blank.x(), blank.y()), clLightYellow);
    EXPECT_EQ(PixelColor(DrawnItem(planer.cbCentralCounterweight, 0, true), blank.x(), blank.y()), clSilver);
    // The display text "10 t" is written from the left.
    const QImage item = DrawnItem(planer.cbCounterweight, 0, true);
    // The text found in the yellow item starts two to four pixels from the left and ends before x
    // = 60.
    const QRect text = PaintedBounds(item, clYellow);
    EXPECT_GE(text.left(), 2);
    EXPECT_LE(text.left(), 4);
    EXPECT_LT(text.right(), 60);

    // The closed box shows its choice in the same tint.
    planer.cbCounterweight->resize(160, 26);
    // grab renders the closed combo. A point three pixels inside the right end of its edit field
    // must show the light yellow of an unselected item.
    const QImage closed = planer.cbCounterweight->grab().toImage();
    QStyleOptionComboBox option;
    option.initFrom(planer.cbCounterweight);
    const QRect field = planer.cbCounterweight->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                        QStyle::SC_ComboBoxEditField,
                                                                        planer.cbCounterweight);
    EXPECT_EQ(PixelColor(closed, field.right() - 3, field.center().y()), clLightYellow);

    // The open list's lines are 16 pixels high in every configuration combo.
    for (QComboBox* combo : planer.ConfigurationCombos()) {
        const QStyleOptionViewItem itemOption;
        EXPECT_EQ(combo->itemDelegate()->sizeHint(itemOption, combo->model()->index(0, 0)).height(), 16)
            << combo->objectName().toStdString();
    }
}

