/*
 * Tests the application's message functions and its message box form. The first group runs against
 * the fixture's scripted prompt. That prompt records each box shown, with its kind and text, and
 * hands back queued answers, so questions, argument marks, box kinds, held messages and wait
 * windows are checked without a real dialog. The second group clears that prompt with
 * SetPrompt(nullptr) and drives the real TFormMessageBox inside its modal loop through WhileModal,
 * clicking buttons or pressing keys. It then checks the Tag the form returns, its captions per
 * language, its picture, its button places and how it grows for long text.
 */
#include "app/unit_messagebox.h"

#include "app/clanguage.h"
#include "app/pelvanopictures.h"
#include "app/unit_wait.h"
#include "support/main_window_fixture.h"
#include "support/while_modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using MessageFunctions = MainWindowTest;

TEST_F(MessageFunctions, AskQuestionReturnsTheAnswerOfTheBox)
{
    // Each question takes the next queued answer in order. The numbers expected below are those
    // answers' values passed through: mrYes 6, mrNo 7, mrCancel 2, mrClosed 0.
    prompt.answers = {mrYes, mrNo, mrCancel, mrClosed};
    // The second argument picks the box kind: true gives YesNoCancel and false gives YesNo, as the
    // recorded kinds checked below show.
    EXPECT_EQ(AskQuestion("Save?", true), 6);
    EXPECT_EQ(AskQuestion("Save?", true), 7);
    EXPECT_EQ(AskQuestion("Save?", true), 2);
    // A box closed without a button answers 0, even on a YesNo question that has no Cancel.
    EXPECT_EQ(AskQuestion("Save?", false), 0);
    ASSERT_EQ(prompt.shown.size(), 4);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNoCancel);
    EXPECT_EQ(prompt.shown[3].kind, MessageKind::YesNo);
    EXPECT_EQ(prompt.shown[3].text, "Save?");
}

TEST_F(MessageFunctions, ArgumentReplacesEveryMarkLiterally)
{
    // The language entry holds a mark that the path replaces, and the backslash in the path comes
    // through as it is.
    ShowErrorMessageArg(main->Language->GetText("msg.FileNotFound"), "C:\\a.kran");
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompt.lastText(), "File 'C:\\a.kran' could not be found");

    // Every %% is replaced, even one followed by a digit, and marks brought in by the argument are
    // not expanded again, so each of the three marks becomes x%%.
    ShowErrorMessageArg("%% and %%, %%2", "x%%");
    EXPECT_EQ(prompt.lastText(), "x%% and x%%, x%%2");

    prompt.answers = {mrNo};
    // The Arg question uses the same answer queue and kind rule as AskQuestion.
    EXPECT_EQ(AskQuestionArg("Replace %%?", "a.kran", false), 7);
    EXPECT_EQ(prompt.shown.last().kind, MessageKind::YesNo);
    EXPECT_EQ(prompt.lastText(), "Replace a.kran?");
}

TEST_F(MessageFunctions, KindsOfTheOkBoxes)
{
    // The number picks the kind: 0 gives a warning, 1 an error and 2 information.
    ShowMessageBox("w", 0);
    ShowMessageBox("e", 1);
    ShowMessageBox("i", 2);
    ShowErrorMessage("error");
    ShowInfoMessage("info");
    ASSERT_EQ(prompt.shown.size(), 5);
    const QList<MessageKind> kinds = {MessageKind::Warning, MessageKind::Error, MessageKind::Information,
                                      MessageKind::Error, MessageKind::Information};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(prompt.shown[i].kind, kinds[i]) << i;
}

TEST_F(MessageFunctions, OtherKindsShowNothing)
{
    // Any other number, below or above that range, shows no box, so nothing is recorded.
    ShowMessageBox("three", 3);
    ShowMessageBox("minus", -1);
    ShowMessageBox("four", 4);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(MessageFunctions, HeldBoxesShowInOrderWhenTheOutermostHolderEnds)
{
    {
        // Holders nest. While any holder is alive, OK boxes are queued instead of shown.
        const THeldMessages outer;
        ShowErrorMessage("first");
        {
            const THeldMessages inner;
            ShowInfoMessage("second");
        }
        // The inner holder has ended, but the outer one still holds both boxes.
        EXPECT_TRUE(prompt.shown.isEmpty());
        // A question cannot wait: what was held shows before it.
        prompt.answers = {mrOk, mrOk, mrYes};
        EXPECT_EQ(AskQuestion("go on?", false), mrYes);
        ASSERT_EQ(prompt.shown.size(), 3);
        // The outer holder is still alive after the flush, so this later box is held again instead
        // of shown.
        ShowMessageBox("third", 0);
        EXPECT_EQ(prompt.shown.size(), 3);
    }
    // The order of texts is the held boxes, then the question, then the box held after it, which
    // was released when the outer holder went out of scope.
    QStringList texts;
    for (const ScriptedPrompt::Shown& shown : prompt.shown)
        texts << shown.text;
    EXPECT_EQ(texts, QStringList({"first", "second", "go on?", "third"}));
    EXPECT_EQ(prompt.shown[1].kind, MessageKind::Information);
    // Kind 0 still shows as a warning after being held.
    EXPECT_EQ(prompt.shown[3].kind, MessageKind::Warning);
    // Without a holder a box shows at once.
    ShowErrorMessage("now");
    EXPECT_EQ(prompt.lastText(), "now");
}

TEST_F(MessageFunctions, WaitWindowsMakeWayForEveryBox)
{
    // An open wait window is hidden while each box is on screen, for questions and error boxes
    // alike, and shown again afterwards.
    TFormWait wait(main.get());
    wait.show();
    QStringList seen;
    // The hook runs while the box is being shown, so it sees the wait window's state at that
    // moment.
    prompt.onMessage = [&](const ScriptedPrompt::Shown& shown) {
        seen << shown.text + (wait.isVisible() ? ": wait visible" : ": wait hidden");
    };
    prompt.answers = {mrNo};
    EXPECT_EQ(AskQuestion("go on?", false), mrNo);
    // Once answered, the wait window is back on screen.
    EXPECT_TRUE(wait.isVisible());
    ShowErrorMessage("failed");
    // Cleared so the hook, which holds locals by reference, is not called after they are gone.
    prompt.onMessage = nullptr;
    EXPECT_EQ(seen, QStringList({"go on?: wait hidden", "failed: wait hidden"}));
}

// Runs a modal showing of the form and acts on it once its loop runs.
void WhileShown(const std::function<void()>& showing, const std::function<void(TFormMessageBox*)>& action)
{
    // ASSERT_NO_FATAL_FAILURE carries a failed assertion in the action out to the caller, because
    // an ASSERT only returns from the lambda it sits in.
    ASSERT_NO_FATAL_FAILURE(WhileModal(showing, [action](QWidget* modal) {
        // qobject_cast gives null when the modal widget is not a message box form, and the next
        // line turns that into a failure.
        auto* form = qobject_cast<TFormMessageBox*>(modal);
        ASSERT_NE(form, nullptr);
        action(form);
    }));
}

using MessageForm = MainWindowTest;

TEST_F(MessageForm, InteractiveRoadReturnsTheButtonsTag)
{
    // With no scripted prompt, ShowMessageForm opens the real form and returns the Tag of the
    // pressed button: No gives 7 and Yes gives 6. Return on an error box presses the default OK
    // button, which gives 1.
    SetPrompt(nullptr);
    int result = -1;
    ASSERT_NO_FATAL_FAILURE(WhileShown([&] { result = ShowMessageForm(MessageKind::YesNoCancel, "Save?"); },
                                       [](TFormMessageBox* form) { form->btnNo->click(); }));
    EXPECT_EQ(result, 7);
    ASSERT_NO_FATAL_FAILURE(WhileShown([&] { result = ShowMessageForm(MessageKind::YesNo, "Save?"); },
                                       [](TFormMessageBox* form) { form->btnYes->click(); }));
    EXPECT_EQ(result, 6);
    ASSERT_NO_FATAL_FAILURE(WhileShown([&] { result = ShowMessageForm(MessageKind::Error, "Broken"); },
                                       [](TFormMessageBox* form) { QTest::keyClick(form, Qt::Key_Return); }));
    EXPECT_EQ(result, 1);
}

TEST_F(MessageForm, ClosedThroughTheTitleBarGivesZeroAndEscIsIgnored)
{
    // Escape leaves the form open. Closing it by close() instead of a button leaves Tag at its
    // starting 0.
    TFormMessageBox form;
    bool visibleAfterEsc = false;
    ASSERT_NO_FATAL_FAILURE(WhileShown([&] { form.AskYesNoCancel("Save?"); },
                                       [&](TFormMessageBox* shown) {
                                           QTest::keyClick(shown, Qt::Key_Escape);
                                           visibleAfterEsc = shown->isVisible();
                                           shown->close();
                                       }));
    EXPECT_TRUE(visibleAfterEsc);
    EXPECT_EQ(form.Tag, 0);
}

TEST_F(MessageForm, ButtonHandlersSetTheTag)
{
    // Each handler, called directly with no click, sets its own Tag value and hides the form.
    const QList<std::pair<void (TFormMessageBox::*)(), int>> handlers = {
        {&TFormMessageBox::btnOKClick, 1},
        {&TFormMessageBox::btnYesClick, 6},
        {&TFormMessageBox::btnNoClick, 7},
        {&TFormMessageBox::btnCancelClick, 2}};
    for (const auto& [handler, tag] : handlers) {
        // A fresh form for each handler, so each Tag starts at 0.
        TFormMessageBox form;
        EXPECT_EQ(form.Tag, 0);
        form.Prepare(MessageKind::YesNoCancel, "q");
        form.show();
        (form.*handler)();
        EXPECT_EQ(form.Tag, tag);
        EXPECT_FALSE(form.isVisible());
    }
}

// The expected look of one kind: its caption in both languages and which of the four buttons show.
struct KindLook {
    MessageKind kind;
    const char* english;
    const char* german;
    bool ok, yes, no, cancel;
};

TEST_F(MessageForm, EachKindShowsItsCaptionPictureAndButtons)
{
    const KindLook looks[] = {
        {MessageKind::Warning, "Warning", "Achtung", true, false, false, false},
        {MessageKind::Error, "Error", "Fehler", true, false, false, false},
        {MessageKind::Information, "Information", "Information", true, false, false, false},
        {MessageKind::YesNo, "Confirmation", "Best\u00e4tigen", false, true, true, false},
        {MessageKind::YesNoCancel, "Confirmation", "Best\u00e4tigen", false, true, true, true},
    };
    // 1001 gives the English captions and 1000 the German ones, matching the choice made in the
    // comparison below.
    for (const int language : {1001, 1000}) {
        main->Language->SetLanguage(language);
        for (const KindLook& look : looks) {
            TFormMessageBox form;
            form.Prepare(look.kind, "The text");
            EXPECT_EQ(form.windowTitle(), QString::fromUtf8(language == 1000 ? look.german : look.english));
            EXPECT_EQ(form.lblMessage->text(), "The text");
            // isVisibleTo is asked relative to the form because the form itself is never shown. OK
            // is the default button whenever it shows.
            EXPECT_EQ(form.btnOK->isVisibleTo(&form), look.ok);
            EXPECT_EQ(form.btnOK->isDefault(), look.ok);
            EXPECT_EQ(form.btnYes->isVisibleTo(&form), look.yes);
            EXPECT_EQ(form.btnNo->isVisibleTo(&form), look.no);
            EXPECT_EQ(form.btnCancel->isVisibleTo(&form), look.cancel);
            EXPECT_EQ(form.imgActive->pixmap().toImage(), MessagePicture(look.kind).toImage());
            // A short text keeps the form at its fixed size.
            EXPECT_EQ(form.size(), QSize(423, 183));
        }
    }
    // Built after the loop left language 1000 set, so its buttons carry the German texts, and OK
    // reads the same in both languages.
    TFormMessageBox german;
    EXPECT_EQ(german.btnYes->text(), "Ja");
    EXPECT_EQ(german.btnNo->text(), "Nein");
    EXPECT_EQ(german.btnCancel->text(), "Abbruch");
    EXPECT_EQ(german.btnOK->text(), "OK");
}

TEST_F(MessageForm, ButtonsSitAtTheirPlaces)
{
    TFormMessageBox form;
    // The button panel fills the bottom 38 pixels of the 183-pixel form, from 145 down, and the
    // label sits above it at 60, 10.
    EXPECT_EQ(form.btnOK->geometry().left(), 186);
    EXPECT_EQ(form.btnYes->geometry().left(), 129);
    EXPECT_EQ(form.btnNo->geometry().left(), 214);
    EXPECT_EQ(form.btnCancel->geometry().left(), 297);
    EXPECT_EQ(form.btnOK->size(), QSize(75, 25));
    EXPECT_EQ(form.pnlButtons->geometry(), QRect(0, 145, 423, 38));
    EXPECT_EQ(form.lblMessage->geometry(), QRect(60, 10, 353, 124));
    EXPECT_EQ(form.lblMessage->font().pixelSize(), 12);
}

TEST_F(MessageForm, LongMessageGrowsTheFormInsteadOfBeingCut)
{
    TFormMessageBox form;
    // Forty repeats of a wrapping sentence need more height than the label has at the fixed size.
    const QString text = QString("A long line of message text that wraps. ").repeated(40);
    form.Prepare(MessageKind::Information, text);
    EXPECT_GT(form.height(), 183);
    // The label is at least as tall as its wrapped text needs, and the button panel still ends on
    // the form's last row.
    EXPECT_GE(form.lblMessage->height(), form.lblMessage->heightForWidth(form.lblMessage->width()));
    EXPECT_EQ(form.pnlButtons->geometry().bottom(), form.height() - 1);
}

// A plain TEST without the main window fixture, which leaves the caption and button texts empty.
TEST(MessageFormWithoutMainWindow, ShowsEmptyCaptions)
{
    TFormMessageBox form;
    form.Prepare(MessageKind::Error, "x");
    EXPECT_EQ(form.windowTitle(), "");
    EXPECT_EQ(form.btnOK->text(), "");
}

} // namespace
