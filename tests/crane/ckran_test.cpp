/*
 * Tests how cKran turns its database row, its measurements text and its colours text into part
 * objects, and how it fills an editor form and reads the form back. A QWidget class in cranetest
 * creates children named like the editor's controls, with combos whose items are their own
 * indices; one of its slots records which type pickers the record announces. The CraneRecord
 * fixture inserts kran rows into the main window fixture's database and reads them back quoted.
 * Parameter tables drive the parsing of the measurements text, the colours, saving and typed
 * numbers. Further tests cover LoadCrane, SaveCrane, FillForm, ReadForm, BuildLines and Clear.
 */
#include "crane/ckran.h"

#include "app/folders.h"
#include "app/qeltools.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/tpanel.h"
#include "crane/formaccess.h"
#include "db/sqlite_db.h"
#include "geometry/ckranlines.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable texts in failures.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace cranetest {

// Stands in for the crane editor: the controls that the record fills and reads, by their names.
class TFormCrane : public QWidget {
    Q_OBJECT
public:
    // Creates each control as a child, so the widget owns and deletes them, and names it with
    // setObjectName, because the helpers used in these tests find controls by object name.
    TFormCrane()
    {
        // Header edits: identity, source, title, capacity and boom length, the three values of the
        // MN record and the outrigger-base list.
        for (const char* name :
             {"edtUUID", "edtDataVersion", "edtSerialNo", "edtSource", "edtTitle", "edtLoadCapacity",
              "edtMaxMainBoomLength", "edtHeightBoomSlewingPoint", "edtRotationCenterToBoomSlewingPoint",
              "edtRotationCenterFromBack", "edtOutriggerBase"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
        }
        // The record writes the crane's id into this label; the editor test reads it back as text.
        auto* id = new QLabel(this);
        id->setObjectName("lblKranID");
        auto* counterweights = new QTreeWidget(this);
        counterweights->setObjectName("lvCounterweight");
        // Colour panels; the Farben text is built from their colours, chassis first, then
        // superstructure.
        for (const char* name : {"pnlChassisColor", "pnlSuperstructureColor"}) {
            auto* panel = new TPanel(this);
            panel->setObjectName(name);
        }
        auto* chassisType = new QComboBox(this);
        chassisType->setObjectName("cboChassisType");
        // The items are the strings 0 to 3, so an item index is also the chassis kind it shows.
        chassisType->addItems({"0", "1", "2", "3"});
        // Dimension edits of chassis kinds 0 to 3; the digit after edt names the kind.
        for (const char* name :
             {"edt0ChassisLength", "edt0ChassisWidth", "edt0ChassisHeight", "edt0ChassisBetweenHeight",
              "edt0ChassisBetweenLength", "edt0GroundClearance", "edt1ChassisLength", "edt1ChassisWidth",
              "edt1ChassisHeight", "edt1GroundClearance", "edt2ChassisLength", "edt2ChassisWidth",
              "edt2ChassisHeight", "edt2ChassisBetweenHeight", "edt2ChassisCapDriverWidth",
              "edt2ChassisLengthFront", "edt2ChassisLengthBack", "edt2GroundClearance", "edt3ChassisLength",
              "edt3ChassisWidth", "edt3ChassisHeight", "edt3GroundClearance"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
        }
        auto* manufacturer = new QComboBox(this);
        manufacturer->setObjectName("cboManufacturer");
        // Filled from the manufacturer table; the item chosen here decides IdHersteller when the
        // form is read.
        FillManufacturerCombo(manufacturer);
        // Four source types, six crane types and five outrigger base types; a stored code past
        // these counts, such as 5 or 7, has no item, which TypeCodesTheListsDoNotKnowAreKept
        // relies on.
        auto* source = new QComboBox(this);
        source->setObjectName("cboSourceType");
        source->addItems({"0", "1", "2", "3"});
        auto* type = new QComboBox(this);
        type->setObjectName("cboCraneType");
        type->addItems({"0", "1", "2", "3", "4", "5"});
        auto* outriggerType = new QComboBox(this);
        outriggerType->setObjectName("cboOutriggerBaseType");
        outriggerType->addItems({"0", "1", "2", "3", "4"});
        // Outrigger edits of the three outrigger base kinds, with an angle edit for kinds 2 and 3.
        for (const char* name :
             {"edtOutrigger1_1", "edtOutrigger1_2", "edtOutrigger1_3", "edtOutrigger1_4", "edtOutrigger2Angle",
              "edtOutrigger2_1", "edtOutrigger2_2", "edtOutrigger3Angle", "edtOutrigger3_1", "edtOutrigger3_2",
              "edtOutrigger3_3"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
        }
        // The wheel page (0, shown) and the chain page; the grid takes a column per axle and one more.
        auto* wheelPages = new QStackedWidget(this);
        wheelPages->setObjectName("nbWheel");
        wheelPages->addWidget(new QWidget);
        wheelPages->addWidget(new QWidget);
        for (const char* name : {"edtAxles", "edtWheelWidth", "edtChainLength", "edtChainAxle", "edtChainWidth",
                                 "edtChainHeight", "edtChainBetween"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
        }
        // Every dimension edit shows 0 before a crane is loaded, the axle count too.
        FormControl<QLineEdit>(this, "edtAxles")->setText("0");
        // One row and one column, the count for zero axles, which matches the 0 set above because
        // the handler below is connected only afterwards.
        auto* axles = new QTableWidget(1, 1, this);
        axles->setObjectName("stgAxles");
        // Keeps the grid at the axle count plus one column: typing 3 gives 4 columns, empty text
        // leaves the count as it is, and text that is no number counts as 0 axles, giving 1.
        connect(FormControl<QLineEdit>(this, "edtAxles"), &QLineEdit::textChanged, axles, [axles](const QString& text) {
            if (!text.isEmpty())
                axles->setColumnCount(text.toInt() + 1);
        });
        auto* useOutriggerbase = new QCheckBox(this);
        useOutriggerbase->setObjectName("chkChainUseOutriggerbase");
        // The superstructure page: kind, the bodies' edits and the building set's pickers and edits.
        for (const auto& [name, count] : {std::pair{"cboSuperstructureType", 4}, std::pair{"cboBuildingSetBaseStyle", 4},
                                         std::pair{"cboBuildingSetCabStyle", 2}, std::pair{"cboSuspensionStyle", 4}}) {
            // Each picker gets the strings 0 to count-1: four superstructure kinds, four base
            // styles, two cab styles and four suspension styles.
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (int i = 0; i < count; ++i)
                combo->addItem(QString::number(i));
        }
        // Superstructure edits; the digit after edt names the body kind, 1 or 2.
        QStringList edits{"edt1SuperstructureLengthFront", "edt1SuperstructureLengthBack", "edt1SuperstructureHeight",
                          "edt1SuperstructureCapDriverWidth", "edt1SuperstructureLeftToRotationCenter",
                          "edt1SuperstructureWidth", "edt1RotationRadius", "edt2SuperstructureLength",
                          "edt2SuperstructureHeight", "edt2SuperstructureDepth",
                          "edt2SuperstructureLeftToRotationCenter", "edt2RotationRadius",
                          "edtSuperstructureBaseHeight", "edtBase2Width2", "edtBase2Length2", "edtCabWidth",
                          "edtSuspensionWidth"};
        // Six position edits, from edtBasePositionX to edtSuspensionPositionY.
        for (const QString part : {"Base", "Cab", "Suspension"})
            edits << "edt" + part + "PositionX" << "edt" + part + "PositionY";
        // Nine size edits of the three base kinds: arg(1) and then arg of Width give
        // edtBase1Width.
        for (const QString value : {"Width", "Length", "Height"})
            for (int kind = 1; kind <= 3; ++kind)
                edits << QString("edtBase%1%2").arg(kind).arg(value);
        // Edits of cab style 1, from edtCab1Length1 to edtCab1Height2.
        for (const char* value : {"Length1", "Length2", "Height1", "Height2"})
            edits << QString("edtCab1") + value;
        // Length and height counts per suspension kind: kind 2 gets edtSuspension2Length1 to
        // Length7 and Height1 to Height5.
        const int suspension[][2] = {{4, 3}, {7, 5}, {4, 4}}; // lengths and heights of kinds 1 to 3
        for (int kind = 1; kind <= 3; ++kind) {
            for (int i = 1; i <= suspension[kind - 1][0]; ++i)
                edits << QString("edtSuspension%1Length%2").arg(kind).arg(i);
            for (int i = 1; i <= suspension[kind - 1][1]; ++i)
                edits << QString("edtSuspension%1Height%2").arg(kind).arg(i);
        }
        // Each name in the finished list becomes an edit parented to the form.
        for (const QString& name : edits)
            (new QLineEdit(this))->setObjectName(name);
        // The boom page: widths, mast, the two style pickers with their pages' edits, the item lists.
        edits = QStringList{"edtBoomWidth", "edtPikeWidth", "edtSLPosition", "edtSLLength"};
        // Luffing jib style 1 gets five edits and style 2 three; findChild matches object names
        // exactly, so these names stay as written.
        for (const char* value : {"Lenth1", "Lenth2", "Lenth3", "Angle1", "Angle2"})
            edits << QString("edtLufJibStyle1_") + value;
        for (const char* value : {"Length1", "Length2", "Angle1"})
            edits << QString("edtLufJibStyle2_") + value;
        // Length edits per self-erecting style: style 2 gets edtSelfMobStyle2_Length1 to Length13,
        // and each style also gets one angle edit.
        const int selfErecting[] = {10, 13, 8};
        for (int style = 1; style <= 3; ++style) {
            for (int i = 1; i <= selfErecting[style - 1]; ++i)
                edits << QString("edtSelfMobStyle%1_Length%2").arg(style).arg(i);
            edits << QString("edtSelfMobStyle%1_Angle1").arg(style);
        }
        for (const QString& name : edits)
            (new QLineEdit(this))->setObjectName(name);
        // Three luffing jib types and four self-erecting styles, again with their indices as
        // items.
        for (const auto& [name, count] : {std::pair{"cbbLuffingJibType", 3}, std::pair{"cbbSelferectingMobileCranes", 4}}) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (int i = 0; i < count; ++i)
                combo->addItem(QString::number(i));
        }
        // Item lists for the suspended counterweights and the lattice configurations.
        for (const char* name : {"lvSuspendCounterweight", "lvLatticeCrane"})
            (new QTreeWidget(this))->setObjectName(name);
    }

    // Senders of cboChassisTypeChange calls in the order they came; FillsAndReadsTheEditor expects
    // four, the crane type combo first and the outrigger base combo last.
    QList<QObject*> typeChanges;

public slots:
    // The record announces each type picker it has set through this slot, passing the combo.
    void cboChassisTypeChange(QObject* sender) { typeChanges.append(sender); }
    // Slots for the other pickers; they accept the call and do nothing.
    void cboBuildingSetCabStyleChange(QObject*) {}
    void cbbLuffingJibTypeChange(QObject*) {}
    void cbbSelferectingMobileCranesChange(QObject*) {}
};

} // namespace cranetest

namespace {

// Fixture for the record tests, with helpers that insert kran rows into the main window fixture's
// database and read them back.
class CraneRecord : public MainWindowTest {
protected:
    // A kran row of the given values (column order of the table, without id); returns its id.
    int InsertCrane(const QVariantList& values) { return InsertKranRow(*main->Database, values); }
    // The row with every column passed through quote(), so comparing two of these compares both
    // values and storage types.
    sqlite_fields QuotedRow(int id) { return QuotedKranRow(*main->Database, id); }
    // One quoted column, named by its quote() expression, for example quote(bezeichnung).
    QString Quoted(int id, const char* column) { return FieldText(QuotedRow(id), column); }
    int InsertNewCrane() { return InsertNewKranRow(*main->Database); }
};

// ---- Measurements text: split into the parts, then written back from the editor ----

struct MeasurementsCase {
    const char* name;
    const char* text;
    bool german;
    double rotationCenter; // chassis, item 1 of MN
    double pivotY;         // item 2
    double pivotX;         // item 3
    const char* bases;     // OutriggerBaseList; it is "before" ahead of the reading
    const char* written;   // the text ReadForm builds after FillForm
};

// Runs SplitIntoThePartsAndWrittenBack once for each row of kMeasurementsCases.
class MeasurementsText : public CraneRecord, public ::testing::WithParamInterface<MeasurementsCase> {};

TEST_P(MeasurementsText, SplitIntoThePartsAndWrittenBack)
{
    const MeasurementsCase& c = GetParam();
    LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
    // The lines logged before parsing, so the test can show that parsing adds none, whatever the
    // text.
    const QStringList logBefore = ErrorLogLines();
    cKran crane;
    crane.Id = 1;
    // A value that only an AB record can replace: cases without AB still hold before after
    // parsing.
    crane.OutriggerBaseList = "before";
    crane.Abmessungen = QString::fromUtf8(c.text);
    // Splits Abmessungen into the parts and Farben into colours; this is the step under test.
    crane.getFromDBFieldsVars();

    // The MN items map in order to the chassis rotation centre, then the boom pivot's y, then its
    // x.
    EXPECT_DOUBLE_EQ(crane.Chassis->RotationCenterFromBack, c.rotationCenter);
    EXPECT_DOUBLE_EQ(crane.Boom->Pivot.y, c.pivotY);
    EXPECT_DOUBLE_EQ(crane.Boom->Pivot.x, c.pivotX);
    EXPECT_EQ(crane.OutriggerBaseList, QString::fromUtf8(c.bases));
    // Unreadable values and unknown keys are passed over without any error line.
    EXPECT_EQ(ErrorLogLines(), logBefore);

    cranetest::TFormCrane form;
    // FillForm puts the parsed parts into the form, and ReadForm builds Abmessungen anew from the
    // form and the records it kept; the written field holds that text.
    crane.FillForm(&form);
    crane.ReadForm(&form);
    EXPECT_EQ(crane.Abmessungen.toStdString(), c.written);
    // Read again from what was written: the same again.
    const QString written = crane.Abmessungen;
    crane.FillForm(&form);
    crane.ReadForm(&form);
    // A second pass must change nothing, so the written text is stable.
    EXPECT_EQ(crane.Abmessungen, written);
}

// What the editor writes for a crane without running gear: the wheel page with no axles and no diameter.
#define NO_WHEELS_WRITTEN "RA:0,0,,;RD:0.00;"
// And for a boom without records: the display widths' defaults, no mast and no styles.
#define NO_BOOM_WRITTEN "BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;"

// Worked numbers: ThreeDecimals reads 1.23456 as 1.235 and writes 1.235, but writes 2 as 2.00.
// LastRecordOfAKeyWins reads MN:1,2,3 and then MN:4 as 4,2,3, since a later record replaces only
// the items it has. PartRecordsGroupedByPart shows the written order MN, UW, AS, RA, RD, BM, SL,
// LJib, SEMC, then the unknown records, then AB, whatever the order read. GermanOutriggerBases
// shows AB:6.2,7.5 as 6,2;7,5 and writes AB:6.2,7.5; back.
const MeasurementsCase kMeasurementsCases[] = {
    {"GermanOutriggerBases", "AB:6.2,7.5", true, 0, 0, 0, "6,2;7,5", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:6.2,7.5;"},
    {"OutriggerBasesUnderC", "AB:6.2,7.5;", false, 0, 0, 0, "6.2;7.5", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:6.2,7.5;"},
    {"EmptyOutriggerBases", "AB:;", false, 0, 0, 0, "", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:;"},
    {"EmptyValuesBetweenBases", "AB:6,,7;", true, 0, 0, 0, "6;;7", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:6,,7;"},
    {"NoRecordsKeepTheBases", "", false, 0, 0, 0, "before", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:before;"},
    {"RotationCentreOnly", "MN:1.5", true, 1.5, 0, 0, "before", "MN:1.50,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:before;"},
    {"ThreeDecimals", "MN:1.23456,2,3;AB:;", false, 1.235, 2, 3, "", "MN:1.235,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:;"},
    // A key in another letter case is a key the editor does not know: kept as read, in order.
    {"KeysInOtherCaseKeptAsUnknown", "mn:1,2,3;Ab:5;uw:1,2;XY:1;", false, 0, 0, 0, "before", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "mn:1,2,3;Ab:5;uw:1,2;XY:1;AB:before;"},
    {"UnknownKeysKeptAfterTheKnownOnes", "XY:1:2;MN:1,2,3;Foo;AB:3;", false, 1, 2, 3, "3", "MN:1.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "XY:1:2;Foo;AB:3;"},
    {"LastRecordOfAKeyWins", "MN:1,2,3;AB:1;MN:4;AB:2;", false, 4, 2, 3, "2", "MN:4.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:2;"},
    {"EmptyRecordsSkipped", "MN:1,2,3;;AB:6;", false, 1, 2, 3, "6", "MN:1.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:6;"},
    {"LeadingEmptyRecord", ";MN:1;;;AB:5;", false, 1, 0, 0, "5", "MN:1.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:5;"},
    {"LineBreaksSeparateRecords", "MN:1,2,3\r\nAB:4\nXY:1", false, 1, 2, 3, "4", "MN:1.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "XY:1;AB:4;"},
    {"UnreadableValueKeepsTheOthers", "MN:x,2,3;AB:5;", false, 0, 2, 3, "5", "MN:0.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:5;"},
    {"UnreadableLastValue", "MN:1,2,y;AB:5;", true, 1, 2, 0, "5", "MN:1.00,2.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:5;"},
    {"SurplusItemsPassedOver", "MN:1,2,3,4,5;AB:;", false, 1, 2, 3, "", "MN:1.00,2.00,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:;"},
    {"PartRecordsKeptInOrder",
     "MN:1,2,3;UW:1,12.00,2.55,3.20,0.40;OW:3,,5;OWBase:1,,2;OWCounterweight:4,,12.50;OWCounterweight:5,,1;"
     "AS:1,1,2,3,4;RA:0,2,1.5,3;RD:1.2;BM:1.2,0.8;SL:3.5,12;LJib:2,10,8,45;SEMC:0;SuspendCounterweight:1,12.5,1,2,3;"
     "SuspendCounterweight:0;LatticeCrane:SH,0,0,;AB:6.2;",
     false, 1, 2, 3, "6.2",
     "MN:1.00,2.00,3.00;UW:1,12.00,2.55,3.20,0.40;OW:3,0.00;OWBase:1,,2.00,0.00,0.00,0.00,0.00;OWCab:0;"
     "OWSuspension:0;OWCounterweight:4,,12.50,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"
     "OWCounterweight:5,,1.00,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00,0.00,0.00,0.00;"
     "AS:1,1.00,2.00,3.00,4.00;RA:0,2,1.50,3.00,,;RD:1.20;BM:1.20,0.80;SL:3.50,12.00;LJib:2,10.00,8.00,45.00;SEMC:0;"
     "SuspendCounterweight:1,12.50,1.00,2.00,3.00;SuspendCounterweight:0;LatticeCrane:SH,0,0,;AB:6.2;"},
    // An empty value at the end of a record is a value too: it reads as 0 (an empty lattice part as
    // style 0), and each part writes its values anew.
    {"EmptyValuesAtTheEndOfPartRecords",
     "MN:1.00,2.00,3.00;UW:1,12.00,,,;OW:3,,5,;OWBase:1,,;OWCab:,;OWSuspension:2,,;OWCounterweight:4,,;"
     "AS:1,,,,;RA:0,2,,;RD:;BM:,;SL:,;LJib:0,;SEMC:0,,;SuspendCounterweight:5,,;LatticeCrane:Name,,;AB:6,,;",
     true, 1, 2, 3, "6;;",
     "MN:1.00,2.00,3.00;UW:1,12.00,0.00,0.00,0.00;OW:3,0.00;OWBase:1,,0.00,0.00,0.00,0.00,0.00;OWCab:0;"
     "OWSuspension:2,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00;"
     "OWCounterweight:4,,0.00,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"
     "AS:1,0.00,0.00,0.00,0.00;RA:0,2,,,,;RD:0.00;BM:0.00,0.00;SL:0.00,0.00;LJib:0;SEMC:0;SuspendCounterweight:5,,;"
     "LatticeCrane:Name,0,0,;AB:6,,;"},
    {"RecordsWithoutValues", "UW:;RD:;BM;AB:;", false, 0, 0, 0, "", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:;"},
    {"EmptyOutriggerBasesAtTheEnd", "AB:6.5,,", true, 0, 0, 0, "6,5;;", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:6.5,,;"},
    {"EmptyOutriggerBaseFirst", "AB:,6.5;", true, 0, 0, 0, ";6,5", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:,6.5;"},
    {"OnlyEmptyOutriggerBases", "AB:,;", false, 0, 0, 0, ";", "MN:0.00,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:,;"},
    {"EmptyPivotValuesAtTheEnd", "MN:1.5,,;AB:;", false, 1.5, 0, 0, "", "MN:1.50,0.00,0.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:;"},
    // Each part writes its records together, in the order they came.
    {"PartRecordsGroupedByPart", "BM:2;RD:1;UW:0;BM:1;RA:1;AB:3;AS:0;", false, 0, 0, 0, "3",
     "MN:0.00,0.00,0.00;UW:0,0.00,0.00,0.00,0.00,0.00,0.00;AS:0;RA:0,0,,;RD:1.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;"
     "SEMC:0;AB:3;"},
};

INSTANTIATE_TEST_SUITE_P(CraneRecord, MeasurementsText, ::testing::ValuesIn(kMeasurementsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Colours record ----

struct ColoursCase {
    const char* name;
    const char* farben;
    int chassis;
    int outriggerbase; // 0x123456 before the reading
    int superstructure;
};

// Runs ColoursThePartsAndStaysAsStored once for each row of kColoursCases.
class ColoursRecord : public CraneRecord, public ::testing::WithParamInterface<ColoursCase> {};

TEST_P(ColoursRecord, ColoursThePartsAndStaysAsStored)
{
    const ColoursCase& c = GetParam();
    cKran crane;
    // Set before reading, so the cases show when the outrigger base takes the chassis colour and
    // when it keeps its own.
    crane.Outriggerbase->Color = 0x123456;
    crane.Abmessungen = "OWCounterweight:1,,2;";
    crane.Farben = c.farben;
    crane.getFromDBFieldsVars();
    EXPECT_EQ(crane.Chassis->Color, c.chassis);
    EXPECT_EQ(crane.Outriggerbase->Color, c.outriggerbase);
    EXPECT_EQ(crane.Superstructure->Color, c.superstructure);
    // Reading leaves the Farben text itself as stored.
    EXPECT_EQ(crane.Farben, c.farben);
}

// Empty keeps the defaults 0x808080 and 0xC0C0C0 and the outrigger base's own colour. A single
// item colours the chassis and the outrigger base alike. Fractions 1.9 and 2.9 give 1 and 2, a
// third item is passed over, and text that is no number gives 0.
const ColoursCase kColoursCases[] = {
    {"Empty", "", 0x808080, 0x123456, 0xC0C0C0},
    {"ChassisOnly", "255", 255, 255, 0xC0C0C0},
    {"Fractions", "1.9;2.9", 1, 1, 2},
    {"FurtherItemsPassedOver", "10;20;30", 10, 10, 20},
    {"NotANumber", "abc;x", 0, 0, 0},
    {"NewCrane", "16777215;16888215", 0xFFFFFF, 0xFFFFFF, 16888215},
    {"OutOfRange", "-99999999999;99999999999999", 0, 0, 0xFFFFFF},
};

INSTANTIATE_TEST_SUITE_P(CraneRecord, ColoursRecord, ::testing::ValuesIn(kColoursCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneRecord, ColoursReadUnderGermanLocaleToo)
{
    // Under German the comma is the decimal sign, yet 1.9;2.9 still reads as 1 and 2, so the
    // colour values do not follow the locale.
    LocaleGuard locale(GermanLocale());
    cKran crane;
    crane.Farben = "1.9;2.9";
    crane.getFromDBFieldsVars();
    EXPECT_EQ(crane.Chassis->Color, 1);
    EXPECT_EQ(crane.Superstructure->Color, 2);
}

// ---- Row ----

TEST_F(CraneRecord, MissingRowLeavesTheRecordCleared)
{
    // One row exists, so id 4711 misses a row in a table that is not empty.
    InsertNewCrane();
    const QStringList logBefore = ErrorLogLines();
    cKran crane;
    // A value from before, which the failed load must clear.
    crane.Bezeichnung = "old";
    EXPECT_FALSE(crane.LoadCrane(4711));
    EXPECT_EQ(crane.Id, -1);
    EXPECT_EQ(crane.Bezeichnung, "");
    // A missing row is no error: nothing is logged.
    EXPECT_EQ(ErrorLogLines(), logBefore);
}

TEST_F(CraneRecord, LoadsEveryColumn)
{
    LocaleGuard locale(GermanLocale());
    const int liebherr = ManufacturerIdByName("Liebherr");
    // Values in column order: uuid, version, manufacturer id, serial number, source type, source,
    // crane type, title, capacity, boom length, colours, measurements and a last text column.
    const int id = InsertCrane({"{ABC}", 3, liebherr, QString::fromUtf8("S-ä1"), 2, "Prospekt", 4, "LTM 1050",
                                12.5, 40, "255;65280", "MN:1,2.5,3;AB:6.2,7.5;", "ignored"});
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    EXPECT_EQ(crane.Id, id);
    EXPECT_EQ(crane.Uuid, "{ABC}");
    EXPECT_EQ(crane.Version, 3);
    EXPECT_EQ(crane.IdHersteller, liebherr);
    // The manufacturer's name is looked up by its id in the manufacturer table.
    EXPECT_EQ(crane.Hersteller, "Liebherr");
    EXPECT_EQ(crane.SerienNr, QString::fromUtf8("S-ä1"));
    EXPECT_EQ(crane.QuellTyp, 2);
    EXPECT_EQ(crane.Quelle, "Prospekt");
    EXPECT_EQ(crane.KranTyp, 4);
    EXPECT_EQ(crane.Bezeichnung, "LTM 1050");
    // Numbers load in display form under the locale, with at least one decimal: 12.5 shows as 12,5
    // and 40 as 40,0.
    EXPECT_EQ(crane.Tragfaehigkeit, "12,5");
    EXPECT_EQ(crane.Auslegerlaenge, "40,0");
    // Stays empty although the last inserted column holds text.
    EXPECT_EQ(crane.Sonstiges, "");
    // AB:6.2,7.5 becomes 6,2;7,5, with semicolons between the bases and the locale's decimal
    // comma.
    EXPECT_EQ(crane.OutriggerBaseList, "6,2;7,5");
    EXPECT_DOUBLE_EQ(crane.Boom->Pivot.y, 2.5);
    EXPECT_EQ(crane.Chassis->Color, 255);
    EXPECT_EQ(crane.Superstructure->Color, 65280);
}

TEST_F(CraneRecord, LoadSaveLoadKeepsTheRow)
{
    // Both locales, because capacity and boom length change form on loading and must become
    // numbers again on saving.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        // A row of a new crane and a full row whose title holds an apostrophe, double quotes and
        // an umlaut.
        const int plain = InsertNewCrane();
        const int full = InsertCrane({"{ABC}", 3, ManufacturerIdByName("Tadano"), "SN", 2, "Quelle", 4,
                                      QString::fromUtf8("O'Neil \"Kran\" ä"), 12.5, 40.25, "255;65280",
                                      "MN:1,2.5,3;UW:1,12,2.55,3.2,0.4;BM:1,0.8;AB:6.2,7.5;", ""});
        for (const int id : {plain, full}) {
            // A snapshot of the quoted row; saving must give it back value for value and type for
            // type.
            const sqlite_fields before = QuotedRow(id);
            cKran crane;
            ASSERT_TRUE(crane.LoadCrane(id));
            crane.SaveCrane();
            EXPECT_EQ(QuotedRow(id), before);
            // A second record loads what the first one saved, so a change that shows only on a
            // second save is caught too.
            cKran again;
            ASSERT_TRUE(again.LoadCrane(id));
            again.SaveCrane();
            EXPECT_EQ(QuotedRow(id), before);
        }
    }
}

TEST_F(CraneRecord, EditorRoundTripKeepsTheRow)
{
    LocaleGuard locale(GermanLocale());
    // The measurements are already in the form ReadForm writes, so the editor round trip can leave
    // the column unchanged.
    const int id = InsertCrane({"{ABC}", 3, ManufacturerIdByName("Tadano"), "SN", 2, "Quelle", 4, "Titel", 12.5,
                                40.25, "255;65280",
                                "MN:1.00,2.50,3.00;UW:1,12.00,2.55,3.20,0.40;RA:0,2,1.50,3.00,,;RD:1.20;BM:1.00,0.80;"
                                "SL:0.00,0.00;LJib:0;SEMC:0;AB:6.2,7.5;",
                                ""});
    const sqlite_fields before = QuotedRow(id);
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    cranetest::TFormCrane form;
    crane.FillForm(&form);
    crane.ReadForm(&form);
    crane.SaveCrane();
    EXPECT_EQ(QuotedRow(id), before);
}

struct SaveCase {
    const char* name;
    const char* title;
    const char* capacity; // as ReadForm leaves it: storage form, or the edit's text
    const char* quotedTitle;
    const char* quotedCapacity;
    // Tragfaehigkeit after the saved row is loaded again, in German display form.
    const char* loadedCapacity;
};

class SaveCrane : public CraneRecord, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCrane, StoresTheRowAsTyped)
{
    const SaveCase& c = GetParam();
    LocaleGuard locale(GermanLocale());
    const int id = InsertNewCrane();
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    // The fields are set directly, without a form, as ReadForm would leave them.
    crane.Bezeichnung = QString::fromUtf8(c.title);
    crane.Tragfaehigkeit = c.capacity;
    crane.Auslegerlaenge = "33.5";
    // A text that is not in written form; the check below shows SaveCrane stores it as it is.
    crane.Abmessungen = "MN:1,2,3;AB:;";
    crane.SaveCrane();

    EXPECT_EQ(Quoted(id, "quote(bezeichnung)"), QString::fromUtf8(c.quotedTitle));
    EXPECT_EQ(Quoted(id, "quote(tragfaehigkeit)"), c.quotedCapacity);
    // The boom length text 33.5 is stored as a number, not as quoted text.
    EXPECT_EQ(Quoted(id, "quote(auslegerlaenge)"), "33.5");
    EXPECT_EQ(Quoted(id, "quote(abmessungen)"), "'MN:1,2,3;AB:;'");
    // Saving updates the existing row and adds none; the table also still exists after the
    // StatementInTitle case.
    EXPECT_EQ(main->Database->query("SELECT id FROM kran;").size(), 1u);

    cKran again;
    ASSERT_TRUE(again.LoadCrane(id));
    EXPECT_EQ(again.Bezeichnung, QString::fromUtf8(c.title));
    EXPECT_EQ(again.Tragfaehigkeit, c.loadedCapacity);
}

// Apostrophes are doubled in the stored literal. A number text is stored as a number (12.5), an
// empty one as 0.0 and other text as quoted text. The display form 12,5 that loading leaves is
// stored as 12.5.
const SaveCase kSaveCases[] = {
    {"Apostrophe", "O'Neil's crane", "12.5", "'O''Neil''s crane'", "12.5", "12,5"},
    {"StatementInTitle", "x'); DROP TABLE kran;--", "12.5", "'x''); DROP TABLE kran;--'", "12.5", "12,5"},
    {"EmptyCapacity", "T", "", "'T'", "0.0", "0,0"},
    {"NonNumericCapacity", "T", "abc", "'T'", "'abc'", "abc"},
    {"DisplayFormLeftByLoad", "T", "12,5", "'T'", "12.5", "12,5"},
};

INSTANTIATE_TEST_SUITE_P(CraneRecord, SaveCrane, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Capacity and boom length as typed into the editor, then stored.
struct NumberEditCase {
    const char* name;
    const char* typed; // German locale
    const char* quoted;
};

class NumberEdits : public CraneRecord, public ::testing::WithParamInterface<NumberEditCase> {};

TEST_P(NumberEdits, StoreANumberInTheirColumns)
{
    const NumberEditCase& c = GetParam();
    LocaleGuard locale(GermanLocale());
    const int id = InsertNewCrane();
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    cranetest::TFormCrane form;
    crane.FillForm(&form);
    SetFormText(&form, "edtTitle", "LTM");
    SetFormText(&form, "edtLoadCapacity", QString::fromUtf8(c.typed));
    SetFormText(&form, "edtMaxMainBoomLength", QString::fromUtf8(c.typed));
    // ReadForm turns the German texts into the storage form that SaveCrane writes.
    crane.ReadForm(&form);
    crane.SaveCrane();

    // Both number edits store the same value, which quote() shows as a real or as quoted text.
    EXPECT_EQ(Quoted(id, "quote(tragfaehigkeit)"), c.quoted);
    EXPECT_EQ(Quoted(id, "quote(auslegerlaenge)"), c.quoted);
    EXPECT_EQ(Quoted(id, "quote(bezeichnung)"), "'LTM'");
    // The edit keeps what the user typed.
    EXPECT_EQ(FormText(&form, "edtLoadCapacity"), QString::fromUtf8(c.typed));
}

// Worked: 12,5 stores 12.5, 5, stores 5.0 and -,5 stores -0.5; text without a digit, such as
// blanks, a lone minus or a lone comma, stores 0.0.
const NumberEditCase kNumberEditCases[] = {
    {"Empty", "", "0.0"},
    {"Blanks", "  ", "0.0"},
    {"LoneMinus", "-", "0.0"},
    {"MinusAndSeparator", "-,", "0.0"},
    {"LoneSeparator", ",", "0.0"},
    {"Decimal", "12,5", "12.5"},
    {"Negative", "-3,25", "-3.25"},
    {"SeparatorLast", "5,", "5.0"},
    {"SeparatorFirst", "-,5", "-0.5"},
    // Only code can set it; it stays as it is, and Save then refuses the crane by name.
    {"LettersSetByCode", "abc", "'abc'"},
};

INSTANTIATE_TEST_SUITE_P(CraneRecord, NumberEdits, ::testing::ValuesIn(kNumberEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Editor ----

TEST_F(CraneRecord, FillsAndReadsTheEditor)
{
    LocaleGuard locale(GermanLocale());
    const int id = InsertCrane({"{ABC}", 3, ManufacturerIdByName("Tadano"), "SN", 2, "Quelle", 4, "Titel", 12.5,
                                40, "255;65280", "MN:1.5,2.25,3;AB:6.2,7.5;", ""});
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    crane.Hersteller = "TADANO"; // letter case ignored when the manufacturer is chosen

    cranetest::TFormCrane form;
    crane.FillForm(&form);
    EXPECT_EQ(FormText(&form, "lblKranID"), QString::number(id));
    EXPECT_EQ(FormText(&form, "edtUUID"), "{ABC}");
    EXPECT_EQ(FormText(&form, "edtDataVersion"), "3");
    EXPECT_EQ(FormText(&form, "cboManufacturer"), "Tadano");
    EXPECT_EQ(FormText(&form, "edtSerialNo"), "SN");
    EXPECT_EQ(FormItemIndex(&form, "cboSourceType"), 2);
    EXPECT_EQ(FormText(&form, "edtSource"), "Quelle");
    EXPECT_EQ(FormText(&form, "edtTitle"), "Titel");
    // German display form: 12.5 shows as 12,5, and 40 gets one decimal as 40,0.
    EXPECT_EQ(FormText(&form, "edtLoadCapacity"), "12,5");
    EXPECT_EQ(FormText(&form, "edtMaxMainBoomLength"), "40,0");
    EXPECT_EQ(FormItemIndex(&form, "cboCraneType"), 4);
    // FillForm reports each type picker it sets, in the order crane type, chassis type,
    // superstructure type and then outrigger base type.
    ASSERT_EQ(form.typeChanges.size(), 4);
    EXPECT_EQ(form.typeChanges[0], FormControl<QComboBox>(&form, "cboCraneType"));
    EXPECT_EQ(form.typeChanges[1], FormControl<QComboBox>(&form, "cboChassisType"));
    EXPECT_EQ(form.typeChanges[2], FormControl<QComboBox>(&form, "cboSuperstructureType"));
    // The outrigger base shows its page last, even without a type.
    EXPECT_EQ(form.typeChanges.back(), FormControl<QComboBox>(&form, "cboOutriggerBaseType"));
    // The MN values show with two decimals, so 1.5 becomes 1,50.
    EXPECT_EQ(FormText(&form, "edtRotationCenterFromBack"), "1,50");
    EXPECT_EQ(FormText(&form, "edtHeightBoomSlewingPoint"), "2,25");
    EXPECT_EQ(FormText(&form, "edtRotationCenterToBoomSlewingPoint"), "3,00");
    EXPECT_EQ(FormColor(&form, "pnlChassisColor"), 255);
    EXPECT_EQ(FormColor(&form, "pnlSuperstructureColor"), 65280);
    EXPECT_EQ(FormText(&form, "edtOutriggerBase"), "6,2;7,5");

    // Changes the form as a user would; each change below has its own effect on ReadForm.
    SetFormText(&form, "edtTitle", "Neu");
    SetFormText(&form, "edtLoadCapacity", "60,75");
    SetFormText(&form, "edtDataVersion", "x");
    SetFormText(&form, "edtHeightBoomSlewingPoint", "4,5");
    SetFormText(&form, "edtOutriggerBase", "5;6,5");
    // No manufacturer chosen: IdHersteller becomes -1 while the name Hersteller stays.
    SetFormItemIndex(&form, "cboManufacturer", -1);
    SetFormColor(&form, "pnlSuperstructureColor", 0x0000FF);
    crane.ReadForm(&form);
    EXPECT_EQ(crane.Bezeichnung, "Neu");
    // The capacity goes into storage form with a point; the boom length, left as 40,0, becomes
    // 40.0.
    EXPECT_EQ(crane.Tragfaehigkeit, "60.75");
    EXPECT_EQ(crane.Auslegerlaenge, "40.0");
    // The version edit holds x, which is no number, so Version becomes -1.
    EXPECT_EQ(crane.Version, -1);
    EXPECT_EQ(crane.IdHersteller, -1);
    EXPECT_EQ(crane.Hersteller, "TADANO");
    // Only the pivot edit changed: its typed 4,5 is written as 4.5 while the loaded values keep
    // two decimals, and the list 5;6,5 is written as AB:5,6.5.
    EXPECT_EQ(crane.Abmessungen, "MN:1.50,4.5,3.00;" NO_WHEELS_WRITTEN NO_BOOM_WRITTEN "AB:5,6.5;");
    // Chassis colour 255 first, then the superstructure panel's 0x0000FF, which is 255.
    EXPECT_EQ(crane.Farben, "255;255");
    EXPECT_DOUBLE_EQ(crane.Boom->Pivot.y, 4.5);
    EXPECT_EQ(crane.Superstructure->Color, 255);
    // The list keeps the edit's text, German comma included.
    EXPECT_EQ(crane.OutriggerBaseList, "5;6,5");
}

TEST_F(CraneRecord, OtherFormsAreLeftAlone)
{
    const int id = InsertNewCrane();
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));
    // A plain QWidget whose child carries the editor's name, while the widget is not of the editor
    // class.
    QWidget other;
    auto* title = new QLineEdit(&other);
    title->setObjectName("edtTitle");
    crane.Bezeichnung = "mine";
    crane.FillForm(&other);
    // FillForm leaves a form of another class untouched.
    EXPECT_EQ(title->text(), "");
    crane.ReadForm(&other);
    EXPECT_EQ(crane.Bezeichnung, "mine");
    // ReadForm still rebuilds Abmessungen, which here holds only the empty outrigger record.
    EXPECT_EQ(crane.Abmessungen, "AB:;");
    // Both calls accept a null form; the test expects them to return without effect.
    crane.FillForm(nullptr);
    crane.ReadForm(nullptr);
    // The unary plus turns each captureless lambda into a plain function pointer, so the braced
    // list has one element type; each part must write an empty record for a form of another class.
    for (auto write : {+[](cKran& k, QObject* f) { return k.Chassis->WriteRecord(f); },
                       +[](cKran& k, QObject* f) { return k.Superstructure->WriteRecord(f); },
                       +[](cKran& k, QObject* f) { return k.Outriggerbase->WriteRecord(f); },
                       +[](cKran& k, QObject* f) { return k.WheelChain->WriteRecord(f); },
                       +[](cKran& k, QObject* f) { return k.Boom->WriteRecord(f); }})
        EXPECT_EQ(write(crane, &other), "");
}

TEST_F(CraneRecord, ManufacturerOfTheSameNameInOtherCaseKeepsItsOwnCrane)
{
    // Adds a second manufacturer whose name differs only in letter case.
    main->Database->exec("INSERT INTO hersteller (name, sonstiges) VALUES ('tadano', '');");
    const int lower = ManufacturerIdByName("tadano");
    ASSERT_NE(lower, ManufacturerIdByName("Tadano"));
    const int id = InsertCrane({"{ABC}", 1, lower, "", 0, "", 0, "", 1, 1, "", "", ""});
    cKran crane;
    ASSERT_TRUE(crane.LoadCrane(id));

    cranetest::TFormCrane form;
    crane.FillForm(&form);
    // The combo shows the crane's own manufacturer, tadano, and ReadForm returns that
    // manufacturer's id.
    EXPECT_EQ(FormText(&form, "cboManufacturer"), "tadano");
    crane.ReadForm(&form);
    EXPECT_EQ(crane.IdHersteller, lower);
}

TEST_F(CraneRecord, TypeCodesTheListsDoNotKnowAreKept)
{
    struct Case {
        int sourceType;
        int craneType;
        int chosenSource; // -1: left as filled
        int chosenType;
        int storedSource;
        int storedType;
    };
    // The source picker has four items and the crane type picker six, so codes 5 and 7 have none.
    const Case cases[] = {
        {5, 7, -1, -1, 5, 7},   // codes of another program version stay
        {5, 7, 1, 2, 1, 2},     // until the user chooses
        {-1, 0, -1, -1, -1, 0}, // a new crane has no source type yet
        {2, 4, -1, -1, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceType << "/" << c.craneType);
        const int id = InsertCrane({"{T}", 1, ManufacturerIdByName("Grove"), "", c.sourceType, "", c.craneType, "", 1,
                                    1, "", "", ""});
        cKran crane;
        ASSERT_TRUE(crane.LoadCrane(id));
        cranetest::TFormCrane form;
        crane.FillForm(&form);
        // An item is chosen only where the case says so; otherwise the combos stay as FillForm
        // left them.
        if (c.chosenSource >= 0)
            SetFormItemIndex(&form, "cboSourceType", c.chosenSource);
        if (c.chosenType >= 0)
            SetFormItemIndex(&form, "cboCraneType", c.chosenType);
        crane.ReadForm(&form);
        // An unknown code stays as loaded unless the user chose an item, and a new crane's source
        // type of -1 stays -1.
        EXPECT_EQ(crane.QuellTyp, c.storedSource);
        EXPECT_EQ(crane.KranTyp, c.storedType);
    }
}

TEST_F(CraneRecord, CounterweightListIsRefilledOnlyOnTheEditor)
{
    cranetest::TFormCrane form;
    // The editor's list and a list of the same name on another widget both start with one stale
    // item.
    auto* list = form.findChild<QTreeWidget*>("lvCounterweight");
    QWidget other;
    auto* otherList = new QTreeWidget(&other);
    otherList->setObjectName("lvCounterweight");
    for (QTreeWidget* each : {list, otherList})
        new QTreeWidgetItem(each, QStringList{"stale"});

    cKran crane;
    // Another widget and a null form are left alone: the other list keeps its item.
    crane.Superstructure->FillCounterweightList(&other);
    crane.Superstructure->FillCounterweightList(nullptr);
    EXPECT_EQ(otherList->topLevelItemCount(), 1);
    crane.Superstructure->FillCounterweightList(&form);
    // Only the editor class's list is cleared, and a new crane adds no counterweights to it.
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(CraneRecord, BuildLinesStartsFromAnEmptyLineList)
{
    cKran crane;
    // A line that is in the list before building.
    crane.Lines->Add(cVector3D(0, 0, 0), cVector3D(1, 1, 0), 0, 1, 0);
    crane.BuildLines();
    // BuildLines clears the list first; this crane has read no parts and the list ends up empty.
    EXPECT_EQ(crane.Lines->Count(), 0);
}

// ---- Parts as the record sets them up ----

TEST_F(CraneRecord, PartsTakeTheUnitAndKeepTheirPreviewAcrossClear)
{
    // The Unit setting is written before the record is made, and the checks below expect the
    // record and each part to carry it.
    main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    cKran crane;
    EXPECT_EQ(crane.Unit, 1);
    EXPECT_EQ(crane.Chassis->Unit, 1);
    EXPECT_EQ(crane.Superstructure->Unit, 1);
    EXPECT_EQ(crane.Outriggerbase->Unit, 1);
    EXPECT_EQ(crane.WheelChain->Unit, 1);
    // Defaults of a new record: no load, no boom type, a main boom angle of 90 and no selected
    // weight.
    EXPECT_EQ(crane.Load->Id, -1);
    EXPECT_EQ(crane.Boom->BoomType, -1);
    EXPECT_EQ(crane.Boom->MainBoomAngle, "90");
    EXPECT_EQ(crane.Superstructure->SelectedWeight, -1.0);

    // Preview state, set before parsing and clearing, which Clear must keep.
    crane.Chassis->Angle = 45;
    crane.Superstructure->SlewAngle = 30;
    crane.Superstructure->SelectedWeight = 12;
    crane.Outriggerbase->PreviewSpread = 6;
    crane.Boom->BoomType = 10;
    crane.Boom->MainBoomLength = "30,0";
    crane.OutriggerBaseList = "6";
    crane.FleetId = 3;
    // Record data that Clear must reset; parsing it first makes the chassis rotation centre and
    // the pivot's y non-zero.
    crane.Abmessungen = "MN:1,2,3;UW:1;";
    crane.Farben = "255;255";
    crane.getFromDBFieldsVars();
    crane.Clear();

    // FleetId and Abmessungen go back to -1 and empty, the colours to their defaults and the MN
    // values to 0.
    EXPECT_EQ(crane.FleetId, -1);
    EXPECT_EQ(crane.Abmessungen, "");
    // The outrigger-base list survives Clear.
    EXPECT_EQ(crane.OutriggerBaseList, "6");
    EXPECT_EQ(crane.Chassis->Color, 0x808080);
    EXPECT_EQ(crane.Chassis->RotationCenterFromBack, 0.0);
    EXPECT_EQ(crane.Boom->Pivot.y, 0.0);
    EXPECT_EQ(crane.Superstructure->Color, 0xC0C0C0);
    EXPECT_EQ(crane.Chassis->Angle, 45.0);
    EXPECT_EQ(crane.Superstructure->SlewAngle, 30.0);
    EXPECT_EQ(crane.Superstructure->SelectedWeight, 12.0);
    EXPECT_EQ(crane.Outriggerbase->PreviewSpread, 6.0);
    // The outrigger base keeps 255, the chassis colour it took when Farben was read.
    EXPECT_EQ(crane.Outriggerbase->Color, 255);
    EXPECT_EQ(crane.Boom->BoomType, 10);
    EXPECT_EQ(crane.Boom->MainBoomLength, "30,0");
    EXPECT_EQ(crane.Unit, 1);
    cranetest::TFormCrane form;
    // After Clear the chassis writes an empty record, even on the editor form.
    crane.Chassis->FillForm(&form);
    EXPECT_EQ(crane.Chassis->WriteRecord(&form), "");
}

} // namespace

#include "ckran_test.moc"
