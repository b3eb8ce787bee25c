/*
 * Checks the planner window at 1280 x 800, in English and in German and on the page of each of
 * seven boom types, that visible labels, buttons, combos and tab texts fit. Each text must either
 * show whole or be cut with an ellipsis and carry its whole text as tooltip, must lie where the
 * window shows it, and no label text may run into another. The fixture fills a crane with long
 * names and one chart per entry of kCharts, and Show selects the case's boom type. TextCheck walks
 * the window once per page, gathering fault strings and label rectangles, and Walk ends with
 * Overlaps. The test then checks the open combo lists and the table's first column.
 */
#include "support/chart_lookup_fixture.h"
#include "support/locale_guard.h"
#include "support/planner_screenshot.h"

#include "app/clanguage.h"
#include "controls/tstringgrid.h"
#include "planner/elidedlabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegion>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// OneLine requires a cut text to end with this one character, and drops just that character before
// comparing the rest with the whole text.
const QString kEllipsis = QStringLiteral("\u2026");
// Long enough that the planner's crane labels must cut or wrap them; the test checks these labels
// still hold the whole texts.
const QString kManufacturer = QStringLiteral("Nordhafen Schwerlast-Krantechnik GmbH & Co. KG");
const QString kTitle = QStringLiteral("TestCrane 50 modified for the north yard");
const QString kRegistration = QStringLiteral("HH-NY 2024 Schwerlastbegleitung");

// Each boom type's chart carries long texts of its own for the settings every chart has, so that
// the cases together show the longest addition, operating mode and working range of both languages.
struct BoomTypeChart {
    int boomType;
    int addition;
    const char* operatingMode;
    int workingRange;
};

// Every boom type of the FitCase list needs an entry here, or Show finds no such item in the boom
// type combo and fails.
const BoomTypeChart kCharts[] = {
    {0, 5, "6", 3},  // main boom; 60° SSL, telescopable loads, over rear and front
    {12, 4, "2", 4}, // double-folding boom extension; unlocked retracting, 270° over rear
    {20, 5, "1", 6}, // hydraulic jib under load; unlocked extending, 180° over rear
    {31, 12, "6", 5}, {40, 10, "2", 3}, {50, 5, "1", 4}, {60, 4, "6", 3},
};

struct FitCase {
    bool german;
    int boomType;
};

// Used by gtest to print the parameter of a failing instance.
std::ostream& operator<<(std::ostream& os, const FitCase& c)
{
    return os << (c.german ? "German" : "English") << " boom type " << c.boomType;
}

// A crane whose names are long and whose charts have every boom page of the planner.
class PlannerTextsFit : public MainWindowTest, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sqlite_db& db = *main->Database;
        ASSERT_TRUE(db.exec("INSERT INTO hersteller (name, sonstiges) VALUES (?, '');", {kManufacturer}));
        // The crane row inserted next refers to this manufacturer by its id.
        const int manufacturer = int(db.lastInsertRowId());
        InsertKranRow(db, {"{UUID-1}", 1, manufacturer, kRegistration, -1, "", 0, kTitle, 50, 40, "16777215;16888215",
                           "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;OW:1,2.50,4.50,2.80,1.00,1.50,2.50,"
                           "3.80;AS:1,3.10,3.10,4.20,4.20;RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;",
                           ""});
        for (const BoomTypeChart& c : kCharts) {
            // All charts share these long values, such as a counterweight of 125.5 and "75%
            // DIN/ISO", and differ only in the four fields of kCharts.
            const int chart = InsertChart(db, {{"auslegertyp", c.boomType},
                                               {"auslegerzusatz", c.addition},
                                               {"betriebsart", c.operatingMode},
                                               {"arbeitsbereich", c.workingRange},
                                               {"ballast", 125.5},
                                               {"zentralballast", 22.5},
                                               {"schwebeballast", 100.0},
                                               {"abstuetzbasis", 10.3},
                                               {"kipplast", "75% DIN/ISO"},
                                               {"hauptauslegerlaenge", 52.5},
                                               {"verlaengerung", 18.5},
                                               {"abgewinkelt", 20},
                                               {"abgewinkeltbis", 40},
                                               {"auslegerhoehe", 12.5},
                                               {"minhaken", 2.5},
                                               {"montagespitzenwinkel", "0;20;40"}});
            // The radii down the first column, the last one a long number.
            const double radii[] = {3, 5.5, 8, 112.375};
            // Column 0 holds the radii in rows 1 to 4.
            for (int row = 0; row < 4; ++row)
                InsertCell(db, chart, 0, row + 1, 0, 0, 0, radii[row]);
            const double lengths[] = {13.2, 31.6, 52.5};
            for (int col = 0; col < 3; ++col) {
                InsertTelescope(db, chart, col + 1, lengths[col], "100;100;100;100;100;");
                // The load falls 6 per row and 3 per column: row 0 of column 0 gets 48.5, row 3 of
                // column 2 gets 48.5 - 18 - 6 = 24.5, and the second value runs from 250 to 280.
                for (int row = 0; row < 4; ++row)
                    InsertCell(db, chart, col + 1, row + 1, 48.5 - 6 * row - 3 * col, 250 + 10 * row, lengths[col],
                               radii[row]);
            }
        }
        // The language is switched after the data are in; the German locale is held until
        // TearDown.
        if (GetParam().german) {
            main->btnGerman->click();
            locale.emplace(GermanLocale());
        }
    }
    void TearDown() override
    {
        // The locale is restored before the base class tears the main window down.
        locale.reset();
        MainWindowTest::TearDown();
    }

    // The planner at 1280 x 800 as the View command shows it, on the chart of the case's boom type.
    std::unique_ptr<TFormPlaner> Show()
    {
        auto planer = std::make_unique<TFormPlaner>();
        planer->setWindowState(Qt::WindowNoState);
        planer->resize(1280, 800);
        planer->show();
        const int type = planer->cbBoomType->findText(QString::number(GetParam().boomType));
        EXPECT_GE(type, 0);
        // Selecting the boom type chooses the page and chart the case is about.
        planer->cbBoomType->setCurrentIndex(type);
        EXPECT_NE(planer->Planer->CurrentChart(), -1);
        Settle();
        return planer;
    }

    static void Settle()
    {
        // Three rounds, so events posted while earlier ones were being handled also run before
        // anything is measured.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Empty in English cases, so only German cases hold a locale guard.
    std::optional<LocaleGuard> locale;
};

// What is wrong with the widget's text where the window shows it; nothing when all of it is seen.
class TextCheck {
public:
    // Keeps a reference, so the planner must outlive the check.
    explicit TextCheck(TFormPlaner& planer) : planer_(planer) {}

    const QStringList& Faults() const { return faults_; }
    int Checked() const { return checked_; }

    void Walk()
    {
        // Widgets on hidden pages report not visible and are skipped. A widget of none of the four
        // types is not checked.
        for (QWidget* widget : planer_.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                Label(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                Button(*button);
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                Combo(*combo);
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                Tabs(*tabs);
        }
        Overlaps();
    }

private:
    void Fault(const QWidget& widget, const QString& what)
    {
        // Each fault reads "objectName (class): what".
        faults_ << widget.objectName() + " (" + widget.metaObject()->className() + "): " + what;
    }

    // All of the text lies where the window shows the widget (not cut off by a parent).
    void Seen(const QWidget& widget, const QRect& text)
    {
        // Any part of the text rectangle outside the widget's visible region is a fault.
        if (!(QRegion(text) - widget.visibleRegion()).isEmpty())
            Fault(widget, "text outside what the window shows of the widget");
    }

    // A one-line text is shown whole within its room, or cut with "…" to the room and then has its
    // whole text as tooltip.
    void OneLine(const QWidget& widget, const QString& whole, const QString& shown, const QFontMetrics& metrics,
                 int room)
    {
        // Counts every text checked; the test expects more than 40 on the views page.
        ++checked_;
        const int width = metrics.horizontalAdvance(shown);
        if (width > room)
            Fault(widget, QString("\"%1\" is %2 pixels wide in %3").arg(shown).arg(width).arg(room));
        // A text shown whole needs no tooltip.
        if (shown == whole)
            return;
        // For the whole text "abcdef", the shown text "abc…" passes, because "abc" starts the
        // whole text.
        if (!shown.endsWith(kEllipsis) || !whole.startsWith(shown.chopped(1)))
            Fault(widget, QString("shows \"%1\" for \"%2\"").arg(shown, whole));
        // A cut text must have exactly the whole text as its tooltip.
        if (widget.toolTip() != whole)
            Fault(widget, QString("cut \"%1\" with the tooltip \"%2\"").arg(shown, widget.toolTip()));
    }

    void Label(const QLabel& label)
    {
        // Labels with no text, or with spaces only, are not checked.
        if (label.text().trimmed().isEmpty())
            return;
        const QFontMetrics metrics(label.font());
        const int m = label.margin();
        // The room for text is the contents rectangle, inset by the margin on every side.
        const QRect area = label.contentsRect().adjusted(m, m, -m, -m);
        QRect text;
        if (label.wordWrap()) {
            // A wrapped label counts once: no single word may be wider than the room, and the
            // height it needs at its width must fit.
            ++checked_;
            for (const QString& word : label.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > area.width())
                    Fault(label, QString("word \"%1\" wider than %2").arg(word).arg(area.width()));
            if (label.heightForWidth(label.width()) > label.height())
                Fault(label, QString("needs %1 pixels of height, has %2")
                                 .arg(label.heightForWidth(label.width()))
                                 .arg(label.height()));
            // The text rectangle is the full width of the area and as tall as the wrapped text,
            // less the two margins.
            text = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                       QSize(area.width(), label.heightForWidth(label.width()) - 2 * m), area);
        } else {
            const auto* elided = qobject_cast<const TElidedLabel*>(&label);
            const QStringList lines = label.text().split('\n');
            int widest = 0;
            for (const QString& line : lines) {
                const QString shown = elided ? elided->ShownText() : line;
                OneLine(label, line, shown, metrics, area.width());
                widest = std::max(widest, metrics.horizontalAdvance(shown));
            }
            // Each line of text takes one font height.
            const int height = int(lines.size()) * metrics.height();
            if (height > area.height())
                Fault(label, QString("needs %1 pixels of height, has %2").arg(height).arg(area.height()));
            // The widest shown line, placed by the label's alignment, gives the rectangle checked
            // for visibility and overlap.
            text = QStyle::alignedRect(label.layoutDirection(), label.alignment(), QSize(widest, height), area);
        }
        // Only the part inside the area is checked for visibility; overflow beyond the area is
        // already a fault.
        Seen(label, text & area);
        // Stored in window coordinates, so that labels in different parents can be compared in
        // Overlaps.
        texts_.append({&label, QRect(label.mapTo(&planer_, text.topLeft()), text.size()) &
                                   QRect(label.mapTo(&planer_, area.topLeft()), area.size())});
    }

    void Button(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        QRect area;
        // A checkbox's text sits beside its indicator, so the style's contents rectangle is used;
        // other buttons lose only the frame width.
        if (qobject_cast<const QCheckBox*>(&button)) {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.text = button.text();
            area = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
        } else {
            const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
            area = button.rect().adjusted(frame, frame, -frame, -frame);
        }
        const QFontMetrics metrics(button.font());
        OneLine(button, button.text(), button.text(), metrics, area.width());
        // The text is placed as if centred in the area.
        const QRect text = QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter,
                                               QSize(metrics.horizontalAdvance(button.text()), metrics.height()), area);
        Seen(button, text & button.rect());
    }

    void Combo(const QComboBox& combo)
    {
        // A combo with no current item shows no text to check.
        if (combo.currentIndex() < 0)
            return;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        // The style's edit field rectangle is the room for the current text.
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                          &combo);
        // The configuration combos draw their display text 2 pixels in; the others their item text.
        const bool drawn = planer_.CascadeLevelOf(&combo) >= 0;
        const QString whole = drawn ? planer_.ComboDisplayText(&combo, combo.currentText()) : combo.currentText();
        const QString shown = drawn ? planer_.ComboShownText(&combo) : whole;
        // The room is 4 pixels narrower for the drawn combos, 2 pixels on each side, and 2
        // narrower for the others.
        OneLine(combo, whole, shown, QFontMetrics(combo.font()), field.width() - (drawn ? 4 : 2));
        Seen(combo, field);
    }

    void Tabs(const QTabBar& bar)
    {
        for (int i = 0; i < bar.count(); ++i) {
            // Hidden tabs are skipped; each visible tab is checked as one line in its text
            // rectangle.
            if (!bar.isTabVisible(i))
                continue;
            QStyleOptionTab option;
            option.initFrom(&bar);
            option.rect = bar.tabRect(i);
            option.text = bar.tabText(i);
            option.shape = bar.shape();
            option.documentMode = bar.documentMode();
            const QRect area = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
            OneLine(bar, bar.tabText(i), bar.tabText(i), QFontMetrics(bar.font()), area.width());
            // The style's text rectangle is no guide to the height.
            Seen(bar, QRect(area.x(), option.rect.y(), area.width(), option.rect.height()));
        }
    }

    // No label's text runs into another's.
    void Overlaps()
    {
        // Each pair of labels is compared once, and the fault is filed under the one gathered
        // first.
        for (qsizetype i = 0; i < texts_.size(); ++i)
            for (qsizetype j = i + 1; j < texts_.size(); ++j)
                if (texts_[i].second.intersects(texts_[j].second))
                    Fault(*texts_[i].first, "text runs into that of " + texts_[j].first->objectName());
    }

    TFormPlaner& planer_;
    QStringList faults_;
    int checked_ = 0;
    // Gathered by Label during the walk and read by Overlaps at its end.
    QList<std::pair<const QLabel*, QRect>> texts_; // in the window's coordinates
};

} // namespace

TEST_P(PlannerTextsFit, EveryTextShowsWholeOrCutWithItsWholeTextAsTooltip)
{
    auto planer = Show();
    const QString language = GetParam().german ? "de" : "en";
    SavePlannerScreenshot(*planer, QString("planner-fit-%1-%2.png").arg(language).arg(GetParam().boomType));
    // The crane's long names and the boom type's long text are on the screen.
    EXPECT_EQ(planer->lblCraneTitle->text(), kTitle);
    EXPECT_EQ(planer->lblCraneManufacturer->text(), kManufacturer);
    // The page of the case's boom type must be shown, or its texts would be skipped as hidden.
    EXPECT_TRUE(planer->nbTypen->currentWidget()->isVisible());
    {
        TextCheck check(*planer);
        check.Walk();
        // More than 40 checked texts shows that the walk really reached the page.
        EXPECT_GT(check.Checked(), 40);
        EXPECT_TRUE(check.Faults().isEmpty()) << "views page:\n" << check.Faults().join('\n').toStdString();
    }

    // Each open list is as wide as its widest item (the boom types list them all).
    for (QComboBox* combo : planer->ConfigurationCombos()) {
        if (!combo->isVisible() || combo->count() == 0)
            continue;
        // The list must be open for its view to have a width; the 4 pixels are taken for the item
        // margins.
        combo->showPopup();
        const int room = combo->view()->viewport()->width() - 4; // the item's margins
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = planer->ComboDisplayText(combo, combo->itemText(i));
            EXPECT_LE(QFontMetrics(combo->font()).horizontalAdvance(item), room)
                << combo->objectName().toStdString() << " lists \"" << item.toStdString() << "\"";
        }
        combo->hidePopup();
    }

    planer->pgViews->setCurrentIndex(1);
    Settle();
    SavePlannerScreenshot(*planer, QString("planner-fit-%1-%2-chart.png").arg(language).arg(GetParam().boomType));
    {
        // A new check, so the texts and faults of the views page do not mix with those of the
        // chart page.
        TextCheck check(*planer);
        check.Walk();
        EXPECT_TRUE(check.Faults().isEmpty()) << "chart page:\n" << check.Faults().join('\n').toStdString();
    }

    // The table's first column holds every text of its rows, the foot's two number rows in the
    // small font they are drawn in without the indent of the others.
    const TStringGrid& grid = *planer->sgTable;
    const int rows = grid.RowCount();
    ASSERT_GT(rows, 10);
    // The last two rows are the foot with the telescope numbers and the chart numbers.
    EXPECT_EQ(grid.Cells(0, rows - 2), LangText("telescopenumber"));
    EXPECT_EQ(grid.Cells(0, rows - 1), LangText("chartnumber"));
    QFont small = grid.font();
    small.setPointSize(6);
    // One pixel of the column is taken by the grid line.
    const int room = grid.columnWidth(0) - 1; // the grid line
    for (int row = 0; row < rows; ++row) {
        const bool atFoot = row >= rows - 2;
        const QString text = grid.Cells(0, row);
        // Rows above the foot are indented by 2 pixels: a text of 100 pixels needs 102 there, and
        // 100 at the foot in the 6-point font.
        const int needed = (atFoot ? 0 : 2) + QFontMetrics(atFoot ? small : grid.font()).horizontalAdvance(text);
        EXPECT_LE(needed, room) << "row " << row << " \"" << text.toStdString() << "\"";
    }

    // A boom type short enough to be shown whole takes the tooltip of a long one away.
    planer->cbBoomType->setCurrentIndex(planer->cbBoomType->findText("0"));
    Settle();
    EXPECT_EQ(planer->ComboShownText(planer->cbBoomType), LangText("mainboom"));
    EXPECT_EQ(planer->cbBoomType->toolTip(), "");
}

// Fourteen instances: the seven boom types of kCharts in each of the two languages.
INSTANTIATE_TEST_SUITE_P(BothLanguagesAndEveryBoomPage, PlannerTextsFit,
                         ::testing::Values(FitCase{false, 0}, FitCase{false, 12}, FitCase{false, 20},
                                           FitCase{false, 31}, FitCase{false, 40}, FitCase{false, 50},
                                           FitCase{false, 60}, FitCase{true, 0}, FitCase{true, 12},
                                           FitCase{true, 20}, FitCase{true, 31}, FitCase{true, 40},
                                           FitCase{true, 50}, FitCase{true, 60}));
