/*
 * Tests the outrigger base dialog TFormOutriggerbase, whose widths in lbOutriggerbase are
 * exchanged with callers as one semicolon-separated text through SetListText and ListText. Add
 * formats the edit's number with two decimals in the current locale, refusing an empty edit or a
 * width already listed. Delete removes the line matching the edit's text. EditList runs the dialog
 * modally and writes the list back only on OK; Tag is -1 from the moment the dialog is shown until
 * OK sets it to 0.
 */
#include "crane/unit_outriggerbase.h"

#include "app/clanguage.h"
#include "app/urlopener.h"
#include "db/sqlite_db.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class OutriggerbaseDialog : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TFormOutriggerbase>();
    }
    void TearDown() override
    {
        dialog.reset();
        MainWindowTest::TearDown();
    }
    // The list's lines, top to bottom.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < dialog->lbOutriggerbase->count(); ++i)
            lines << dialog->lbOutriggerbase->item(i)->text();
        return lines;
    }
    // Puts the text into the edit and presses Add, as a user would after typing.
    void Add(const QString& text)
    {
        dialog->edtText->setText(text);
        dialog->spAdd->click();
    }

    std::unique_ptr<TFormOutriggerbase> dialog;
};

// A successful add clears the edit. A duplicate is reported as an error quoting the formatted
// width, and the edit keeps that formatted text.
TEST_F(OutriggerbaseDialog, AddFormatsAndRefusesAWidthListedAlready)
{
    Add("12.5");
    EXPECT_EQ(Lines(), QStringList({"12.50"}));
    EXPECT_EQ(dialog->edtText->text(), "");
    EXPECT_TRUE(prompt.shown.isEmpty());

    Add("12.5");
    EXPECT_EQ(Lines(), QStringList({"12.50"}));
    EXPECT_EQ(dialog->edtText->text(), "12.50"); // kept for the user to change
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompt.lastText(), "Outrigger base '12.50' already existing within the chart! ");

    // Text that is no number is taken as 0.
    Add("abc");
    // The fallback 0 is appended as a line of its own, formatted '0.00' like any width.
    EXPECT_EQ(Lines(), QStringList({"12.50", "0.00"}));
}

TEST_F(OutriggerbaseDialog, EmptyEditIsRefusedWithItsMessage)
{
    dialog->spAddClick();
    EXPECT_EQ(dialog->lbOutriggerbase->count(), 0);
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.lastText(), "Please insert the outrigger base!");
}

// Lines loaded with German commas count as the same widths: typing 6.2 gives '6,2', and Add
// formats it as '6,20'. That text appears nowhere in the list, yet it is refused as equal to
// '6,2'.
TEST_F(OutriggerbaseDialog, WidthLoadedInTheCranesWritingCountsAsListed)
{
    LocaleGuard german(GermanLocale());
    dialog->SetListText("6,2;7,5");
    QTest::keyClicks(dialog->edtText, "6.2");
    EXPECT_EQ(dialog->edtText->text(), "6,2");
    dialog->spAddClick();
    EXPECT_EQ(Lines(), QStringList({"6,2", "7,5"}));
    EXPECT_EQ(prompt.lastText(), "Outrigger base '6,20' already existing within the chart! ");
}

// Selecting a line copies it into the edit, but Delete acts on the edit's text. A text matching no
// line removes nothing, and the edit is cleared either way.
TEST_F(OutriggerbaseDialog, DeleteRemovesTheLineOfTheEditNotTheSelectedOne)
{
    dialog->SetListText("6.20;7.50");
    dialog->lbOutriggerbase->setCurrentRow(0);
    EXPECT_EQ(dialog->edtText->text(), "6.20"); // selecting a line copies it
    dialog->edtText->setText("7.50");
    dialog->spDelete->click();
    EXPECT_EQ(Lines(), QStringList({"6.20"}));
    EXPECT_EQ(dialog->edtText->text(), "");

    dialog->edtText->setText("9.00");
    dialog->spDeleteClick();
    EXPECT_EQ(Lines(), QStringList({"6.20"}));
    EXPECT_EQ(dialog->edtText->text(), "");
}

TEST_F(OutriggerbaseDialog, ListTextRoundTrip)
{
    // An empty last piece is not listed, while empty pieces in front or in the middle become empty
    // lines. ListText joins with ';', leaving out the leading empty line but keeping a middle one.
    const struct {
        const char* in;
        QStringList lines;
        const char* out;
    } cases[] = {
        {"6,20;7,50", {"6,20", "7,50"}, "6,20;7,50"},
        {"", {}, ""},
        {"6,20;", {"6,20"}, "6,20"},
        {";6,20", {"", "6,20"}, "6,20"},
        {"6,20;;7,50", {"6,20", "", "7,50"}, "6,20;;7,50"},
    };
    for (const auto& c : cases) {
        dialog->SetListText(c.in);
        EXPECT_EQ(Lines(), c.lines) << c.in;
        EXPECT_EQ(dialog->ListText(), c.out) << c.in;
    }
    // The added '7.5' becomes '7.50' after the loaded line.
    dialog->SetListText("6.20");
    Add("7.5");
    EXPECT_EQ(dialog->ListText(), "6.20;7.50");
}

// AnswerNextDialog handles the dialog that EditList shows. OK returns true with the list
// unchanged; Cancel returns false and the caller's text is kept, even though a width was added
// inside.
TEST_F(OutriggerbaseDialog, EditorsListTextGoesThroughTheDialogAndBack)
{
    QString list = "6,20;7,50";
    AnswerNextDialog<TFormOutriggerbase>([](TFormOutriggerbase* shown) {
        ASSERT_EQ(shown->lbOutriggerbase->count(), 2);
        EXPECT_EQ(shown->lbOutriggerbase->item(1)->text(), "7,50");
        shown->sbOK->click();
    });
    EXPECT_TRUE(TFormOutriggerbase::EditList(list));
    EXPECT_EQ(list, "6,20;7,50");

    AnswerNextDialog<TFormOutriggerbase>([](TFormOutriggerbase* shown) {
        shown->edtText->setText("9");
        shown->spAddClick();
        shown->sbCancel->click();
    });
    EXPECT_FALSE(TFormOutriggerbase::EditList(list));
    EXPECT_EQ(list, "6,20;7,50");
}

// Tag starts at 5 to show that showing the dialog resets it to -1. The zero-delay timer fires once
// exec's event loop runs and ends the dialog: OK leaves 0, while Cancel and close leave -1.
TEST_F(OutriggerbaseDialog, TagTellsOkFromCancelAndClosing)
{
    const struct {
        std::function<void(TFormOutriggerbase*)> end;
        int tag;
    } cases[] = {
        {[](TFormOutriggerbase* d) { d->sbOK->click(); }, 0},
        {[](TFormOutriggerbase* d) { d->sbCancel->click(); }, -1},
        {[](TFormOutriggerbase* d) { d->close(); }, -1},
    };
    for (const auto& c : cases) {
        TFormOutriggerbase shown;
        shown.Tag = 5;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(shown.Tag, -1); // from the moment it is shown
            c.end(&shown);
        });
        shown.exec();
        EXPECT_EQ(shown.Tag, c.tag);
    }
}

// A minus, digits and a single point get through; the letters and the second point are dropped.
TEST_F(OutriggerbaseDialog, EditTakesNumberKeysOnly)
{
    QTest::keyClicks(dialog->edtText, "-1a2.5.x");
    EXPECT_EQ(dialog->edtText->text(), "-12.5");
}

// The list page's help button is hidden, but its handler still opens help/outriggerbase.htm. The
// unit label follows the Unit row at construction, so a dialog built after setting '1' shows ft.
TEST_F(OutriggerbaseDialog, Captions)
{
    EXPECT_EQ(dialog->windowTitle(), LangText("outriggerbase"));
    EXPECT_EQ(dialog->lblTitle->text(), LangText("Outriggerbase.pnlTitle.Caption"));
    EXPECT_EQ(dialog->spAdd->text(), LangText("btnAdd.Caption"));
    EXPECT_EQ(dialog->sbOK->toolTip(), LangText("Outriggerbase.sbOK.Hint"));
    EXPECT_FALSE(dialog->spAdd->text().isEmpty());
    EXPECT_EQ(dialog->lblm->text(), "m");
    EXPECT_TRUE(dialog->spHelp->isHidden());
    QList<QUrl> opened;
    const ScopedUrlOpener opener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    dialog->spHelpClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/outriggerbase.htm"));

    main->Database->exec("UPDATE programm SET wert='1' WHERE field='Unit';");
    EXPECT_EQ(TFormOutriggerbase().lblm->text(), "ft");
}

} // namespace
