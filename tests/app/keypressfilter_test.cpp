/*
 * Tests the number key filters and paste guards for line edits and grid cells. A filter hands each
 * typed character to a rule that may drop it or turn '.' or ',' into the locale's decimal
 * separator, admitting one separator and, where allowed, one minus. GuardNumberEdit and
 * GuardNumberGrid refuse an insertion that typing could not give. Table tests type one key at a
 * given caret or selection under a German or C locale. Other tests check that shortcuts,
 * navigation, Return, input-method text and grid editors still work through the filters.
 */
#include "app/keypressfilter.h"
#include "app/myutils.h"

#include "support/edit_shortcuts.h"
#include "support/locale_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr char kBackspace = '\b';

// kBackspace is sent as the Backspace key; any other character is sent as a typed key.
void Type(QWidget* widget, char key)
{
    if (key == kBackspace)
        QTest::keyClick(widget, Qt::Key_Backspace);
    else
        QTest::keyClick(widget, key);
}

// Locale, text, selection (length 0: the caret at start), typed key, minus allowed, resulting text.
struct KeyCase {
    bool german;
    const char* text;
    int start;
    int length;
    char key;
    bool minus;
    const char* result;
};

// Lets gtest name a failing case by its locale, text, selection and key, showing Backspace as BS.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << (c.german ? "de " : "C ") << "'" << c.text << "' [" << c.start << "," << c.length << "] key '"
        << (c.key == kBackspace ? "BS" : std::string(1, c.key)) << "'" << (c.minus ? " minus" : "");
}

class EditKeyFilterTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EditKeyFilterTable, ResultingText)
{
    const KeyCase& c = GetParam();
    // The locale picks the decimal separator the rule uses: ',' under German and '.' under C, as
    // the table's rows show.
    LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
    QLineEdit edit;
    InstallEditNumberKeyFilter(&edit, c.minus);
    edit.setText(QString::fromUtf8(c.text));
    if (c.length > 0)
        edit.setSelection(c.start, c.length);
    else
        edit.setCursorPosition(c.start);
    Type(&edit, c.key);
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.result));
}

// Worked rows: under German, '15' with the caret at 1 plus '.' gives '1,5', because '.' becomes
// ','. Under C, '1,5' plus '.' gives '1,5.', because ',' is not the C separator, so the text has
// none yet.
INSTANTIATE_TEST_SUITE_P(
    Table, EditKeyFilterTable,
    ::testing::Values(
        KeyCase{true, "1,5", 3, 0, '.', true, "1,5"},  // a second separator is dropped
        KeyCase{true, "1,5", 1, 2, '.', true, "1,"},   // the selected separator is replaced
        KeyCase{true, "1,5", 0, 3, ',', true, ","},    // also when the whole text is selected
        KeyCase{true, "15", 1, 0, '.', true, "1,5"},   // "." becomes the locale separator
        KeyCase{true, "15", 2, 0, ',', false, "15,"},
        KeyCase{true, "1,5", 2, 1, '.', true, "1,5"},  // selection beside the separator
        KeyCase{true, "1,5", 1, 0, '-', true, "1,5"},  // minus only at the beginning
        KeyCase{true, "15", 0, 0, '-', true, "-15"},
        KeyCase{true, "15", 0, 0, '-', false, "15"},   // minus not allowed
        KeyCase{true, "-15", 0, 0, '-', true, "-15"},  // one minus only
        KeyCase{true, "15", 0, 2, '-', true, "-"},     // a selection from 0 counts as the beginning
        KeyCase{true, "1,5", 3, 0, 'a', true, "1,5"},  // letters are dropped
        KeyCase{true, "12", 0, 2, 'x', true, "12"},    // and replace no selection
        KeyCase{true, "1,5", 3, 0, ' ', true, "1,5"},
        KeyCase{true, "1,5", 3, 0, '+', true, "1,5"},
        KeyCase{true, "1,5", 3, 0, kBackspace, true, "1,"},
        KeyCase{true, "1,5", 3, 0, '7', true, "1,57"},
        KeyCase{false, "15", 1, 0, ',', true, "1.5"},  // under C the separator is "."
        KeyCase{false, "1.5", 3, 0, ',', true, "1.5"},
        KeyCase{false, "1,5", 3, 0, '.', true, "1,5."}));

TEST(EditKeyFilter, ActsOnlyOnEdits)
{
    QTableView grid;
    QChar key('x');
    // Called directly on a grid or on null, the edit rule leaves the key unchanged.
    EditNumberKeyFilter(&grid, key, true);
    EXPECT_EQ(key, QChar('x'));
    EditNumberKeyFilter(nullptr, key, true);
    EXPECT_EQ(key, QChar('x'));
}

// Select all, copy, cut and paste work in a filtered edit as in any other: the filter sees typed
// characters only, and a paste meets the paste guard.
struct ShortcutCase {
    const char* what;
    // install puts a key filter on the edit and returns it. kind tells the paste guard which
    // numbers the edit accepts.
    TKeyPressFilter* (*install)(QLineEdit*);
    TNumberText kind;
    const char* before;
    const char* typed;
    const char* after;
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.what; }

class EditShortcutTable : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(EditShortcutTable, SelectAllCopyCutAndPaste)
{
    const ShortcutCase& c = GetParam();
    LocaleGuard german(GermanLocale());
    QLineEdit edit;
    c.install(&edit);
    GuardNumberEdit(&edit, c.kind);
    // Under German, typing '46.5' gives '46,5' for the signed and unsigned filters, while the
    // digits filter takes '465' as typed.
    ASSERT_NO_FATAL_FAILURE(
        ExpectEditShortcuts(&edit, QString::fromUtf8(c.before), c.typed, QString::fromUtf8(c.after)));
}

TKeyPressFilter* InstallSigned(QLineEdit* edit) { return InstallEditNumberKeyFilter(edit, true); }
TKeyPressFilter* InstallUnsigned(QLineEdit* edit) { return InstallEditNumberKeyFilter(edit, false); }
TKeyPressFilter* InstallDigits(QLineEdit* edit)
{
    // Uses TKeyPressFilter::Install directly with DigitKeyFilter as the rule; the table pairs it
    // with the Whole kind.
    return TKeyPressFilter::Install(edit, [](QObject*, QChar& key) { DigitKeyFilter(key); });
}

INSTANTIATE_TEST_SUITE_P(Filters, EditShortcutTable,
                         ::testing::Values(ShortcutCase{"signed", InstallSigned, TNumberText::SignedDecimal, "0,0",
                                                        "46.5", "46,5"},
                                           ShortcutCase{"unsigned", InstallUnsigned, TNumberText::Decimal, "0,0",
                                                        "46.5", "46,5"},
                                           ShortcutCase{"digits", InstallDigits, TNumberText::Whole, "0", "465",
                                                        "465"}));

TEST(EditKeyFilter, NavigationAndEditingKeysPass)
{
    LocaleGuard german(GermanLocale());
    QLineEdit edit;
    InstallEditNumberKeyFilter(&edit, true);
    edit.setText("1,5");
    edit.setCursorPosition(3);
    // Left then Delete removes the '5', so navigation and Delete pass the filter.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "1,");
    QTest::keyClick(&edit, Qt::Key_Home);
    EXPECT_EQ(edit.cursorPosition(), 0);
    // Home put the caret at 0, so the minus is accepted; End then lets '2' follow the separator.
    QTest::keyClick(&edit, '-');
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, '2');
    EXPECT_EQ(edit.text(), "-1,2");
}

TEST(EditKeyFilter, ReturnStillReachesTheDefaultButton)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    layout->addWidget(edit);
    layout->addWidget(ok);
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    InstallEditNumberKeyFilter(edit, true);
    dialog.show();
    // Return must pass the filter to reach the dialog's default button, which clicks exactly once.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(EditKeyFilter, InputMethodTextIsFilteredLikeTypedKeys)
{
    LocaleGuard german(GermanLocale());
    QLineEdit edit;
    InstallEditNumberKeyFilter(&edit, false);
    edit.setText("15");
    edit.setCursorPosition(1);
    // Committed input-method text meets the same rule. 'a' is dropped, '.' becomes ',' at the
    // caret, and '-' is dropped because minus is not allowed here, so '15' becomes '1,5'.
    for (const QString& committed : {QString("a"), QString("."), QString("-")}) {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(&edit, &event);
    }
    EXPECT_EQ(edit.text(), "1,5");
}

TEST(KeyPressFilter, HandlerSeesTheEditAndMayChangeTheKey)
{
    QLineEdit edit;
    QList<QChar> seen;
    TKeyPressFilter::Install(&edit, [&](QObject* sender, QChar& key) {
        EXPECT_EQ(sender, &edit);
        seen << key;
        if (key == 'a')
            key = 'b';
    });
    // 'a' is changed to 'b' before it is typed, then 'x' follows. Backspace reaches the handler as
    // character 8 and removes the 'x'.
    QTest::keyClicks(&edit, "ax");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // A shortcut types no character: the edit serves it, the handler never sees it.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "b");
    // The selection made by Ctrl+A is cleared without changing the text.
    QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_EQ(edit.text(), "b");
    EXPECT_EQ(seen, (QList<QChar>{'a', 'x', QChar(8)}));
}

// A grid with one editable column of cells.
class GridKeyFilter : public ::testing::Test {
protected:
    // Three rows by two columns, editable by double-click, the platform edit key or any typed key,
    // so a typed character can open a cell's editor.
    void SetUp() override
    {
        model.setRowCount(3);
        model.setColumnCount(2);
        grid.setModel(&model);
        grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
        grid.show();
        grid.setFocus();
    }

    // Writes a cell and makes it current, so the next key or edit() acts on that cell.
    void SetCell(int column, int row, const QString& text)
    {
        model.setData(model.index(row, column), text);
        grid.setCurrentIndex(model.index(row, column));
    }

    // Opens the current cell's editor and places the caret or selection as in the edit tests.
    // Returns null when no QLineEdit is found at that cell.
    QLineEdit* OpenEditor(int start, int length)
    {
        grid.edit(grid.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        if (editor) {
            if (length > 0)
                editor->setSelection(start, length);
            else
                editor->setCursorPosition(start);
        }
        return editor;
    }

    LocaleGuard german{GermanLocale()};
    QStandardItemModel model;
    QTableView grid;
};

class GridKeyFilterTable : public GridKeyFilter, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeyFilterTable, EditorText)
{
    const KeyCase& c = GetParam();
    InstallGridNumberKeyFilter(&grid, c.minus);
    // The filter is installed under the fixture's German locale and the row's locale is set
    // afterwards. The C row then still keeps ',' and adds '.', so the separator is read when each
    // key arrives.
    LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
    SetCell(1, 2, QString::fromUtf8(c.text));
    QLineEdit* editor = OpenEditor(c.start, c.length);
    ASSERT_NE(editor, nullptr);
    Type(editor, c.key);
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.result));
}

// Unlike the edit rule, the grid rule checks no caret for minus: with the caret behind the 3, '-'
// still gives '3-'. Only an existing minus, or minus not being allowed, stops it.
INSTANTIATE_TEST_SUITE_P(Table, GridKeyFilterTable,
                         ::testing::Values(KeyCase{true, "1,5", 1, 2, '.', true, "1,"},  // separator selected
                                           KeyCase{true, "1,5", 3, 0, '.', true, "1,5"}, // separator kept
                                           KeyCase{true, "1,5", 2, 1, ',', true, "1,5"},
                                           KeyCase{true, "15", 1, 0, '.', true, "1,5"},
                                           KeyCase{true, "-3", 0, 0, '-', true, "-3"},  // one minus only
                                           KeyCase{true, "3", 0, 0, '-', true, "-3"},
                                           KeyCase{true, "3", 1, 0, '-', true, "3-"},   // no caret test
                                           KeyCase{true, "3", 0, 0, '-', false, "3"},
                                           KeyCase{true, "1,5", 3, 0, 'a', true, "1,5"},
                                           KeyCase{true, "1,5", 3, 0, kBackspace, true, "1,"},
                                           KeyCase{true, "1,5", 3, 0, '0', true, "1,50"},
                                           KeyCase{false, "1,5", 3, 0, ',', true, "1,5."}));

TEST_F(GridKeyFilter, SelectedTextIsTheEditorsSelectionOfTheCell)
{
    SetCell(1, 2, "1,5");
    // GridSelectedText gives '' while no editor is open, when the caret has no selection, and for
    // a null grid.
    EXPECT_EQ(GridSelectedText(&grid, 1, 2), ""); // not editing
    QLineEdit* editor = OpenEditor(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GridSelectedText(&grid, 1, 2), ",");
    editor->setCursorPosition(2);
    EXPECT_EQ(GridSelectedText(&grid, 1, 2), "");
    EXPECT_EQ(GridSelectedText(nullptr, 1, 2), "");
}

TEST_F(GridKeyFilter, KeysOnACellThatIsNotEditedAreFilteredOnceAndOpenTheEditor)
{
    QList<QObject*> senders;
    TKeyPressFilter::Install(&grid, [&](QObject* sender, QChar& key) {
        senders << sender;
        GridNumberKeyFilter(sender, key, true);
    });
    SetCell(0, 0, "1,5");
    // A key on a cell that is not being edited is filtered once, with the grid as sender, against
    // the cell's stored text. '1,5' already has a separator, so the key is dropped and no editor
    // opens.
    QTest::keyClick(&grid, '.'); // the cell has a separator: dropped, no editor
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    EXPECT_EQ(senders, (QList<QObject*>{&grid}));

    SetCell(0, 1, "15");
    // On '15' the '.' is turned into ',' and opens the editor, which starts from that one
    // character rather than the stored text.
    QTest::keyClick(&grid, '.');
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), ",");
    EXPECT_EQ(senders.size(), 2);
    QTest::keyClick(editor, '7');
    EXPECT_EQ(editor->text(), ",7");
    // The key typed into the open editor is also reported with the grid as sender, once per key.
    EXPECT_EQ(senders, (QList<QObject*>{&grid, &grid, &grid}));
}

TEST_F(GridKeyFilter, CellEditorsServeShortcutsAndGuardPastes)
{
    InstallGridNumberKeyFilter(&grid, true);
    GuardNumberGrid(&grid, TNumberText::SignedDecimal);
    SetCell(1, 2, "0,0");
    QLineEdit* editor = OpenEditor(0, 0);
    ASSERT_NE(editor, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectEditShortcuts(editor, "0,0", "46.5", "46,5"));

    // A paste on a cell that is not being edited meets the same guard.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    SetCell(0, 0, "7");
    QApplication::clipboard()->setText("1;5");
    // Ctrl+V on a cell that is not being edited meets the guard, which refuses '1;5'. Any editor
    // that opened is committed unchanged, so cell (0,0) keeps '7' and the earlier '46,5' stays in
    // row 2, column 1.
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    if (auto* opened = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex())))
        QTest::keyClick(opened, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.index(0, 0).data().toString(), "7");
    EXPECT_EQ(model.index(2, 1).data().toString(), "46,5");
}

TEST(GridKeyFilterRule, ActsOnlyOnGrids)
{
    QLineEdit edit;
    QChar key('x');
    GridNumberKeyFilter(&edit, key, true);
    // The grid rule leaves a key unchanged when the sender is not a grid.
    EXPECT_EQ(key, QChar('x'));
}

// A paste (the context menu's, or a drop) reaches the edit as an insertion that no key filter sees.
TEST(NumberEditGuard, PasteTakesOnlyWhatTypingCouldGive)
{
    struct Case {
        TNumberText kind;
        bool german;
        const char* before;
        const char* pasted;
        const char* after;
    };
    // Each case sets before and then inserts pasted at the caret, which setText leaves at the end
    // of the text.
    const Case cases[] = {
        {TNumberText::SignedDecimal, false, "", "-12.5", "-12.5"},
        {TNumberText::SignedDecimal, false, "", "1,5", ""},
        {TNumberText::SignedDecimal, false, "", "1;5", ""},
        {TNumberText::SignedDecimal, false, "2", ".5", "2.5"},
        {TNumberText::SignedDecimal, false, "2.5", ".1", "2.5"},
        {TNumberText::SignedDecimal, false, "7", "-", "7"}, // the caret is behind the 7
        {TNumberText::SignedDecimal, false, "", "1e308", ""},
        {TNumberText::SignedDecimal, false, "", " 3", ""},
        {TNumberText::SignedDecimal, true, "", "1,5", "1,5"},
        {TNumberText::SignedDecimal, true, "", "1.5", ""},
        {TNumberText::Decimal, false, "", "-1", ""},
        {TNumberText::Whole, false, "", "2147483647", "2147483647"},
        {TNumberText::Whole, false, "", "3000000000", ""},
        {TNumberText::Whole, false, "", "99999999999999999999", ""},
        {TNumberText::Whole, false, "", "4.5", ""},
        {TNumberText::Whole, false, "", "\u0663", ""}, // an Arabic-Indic three is a digit, not one of ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.pasted);
        const LocaleGuard locale(c.german ? GermanLocale() : QLocale::c());
        QLineEdit edit;
        GuardNumberEdit(&edit, c.kind);
        edit.setText(c.before);
        edit.insert(QString::fromUtf8(c.pasted));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after));
    }
    // What code sets, such as a stored text that is no number, is shown as it is.
    QLineEdit edit;
    GuardNumberEdit(&edit, TNumberText::Whole);
    // setText is not an insertion, so the guard leaves the text as set.
    edit.setText("n/a");
    EXPECT_EQ(edit.text(), "n/a");
}

} // namespace

