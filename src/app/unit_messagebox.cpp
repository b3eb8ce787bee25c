/*
 * Shows the program's modal message boxes and questions, and can hold OK boxes back until a scope
 * ends. ShowMessageBox either queues a message in the vector of the outermost live THeldMessages
 * or shows it at once through CurrentPrompt(), with visible wait windows hidden while the box is
 * up. AskQuestion first shows whatever is queued, because a question cannot wait. TFormMessageBox
 * is the form itself: Prepare picks caption, picture and buttons by kind, Arrange sizes the form
 * to the text, and a button ends the modal loop with its result in Tag. ShowMessageForm runs a
 * fresh form with the arrow cursor and returns that Tag.
 */
#include "app/unit_messagebox.h"

#include "app/clanguage.h"
#include "app/formplacement.h"
#include "app/pelvanopictures.h"
#include "app/unit_wait.h"
#include "controls/tcolors.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// Base size of the form in pixels; Arrange never changes the width and only grows the height, for
// long text.
constexpr int kWidth = 423;
constexpr int kHeight = 183;
// Height of the button panel at the foot of the form; a one-pixel line sits directly above it.
constexpr int kPanelHeight = 38;
// The message starts 60 pixels in, which leaves the left column to the picture.
constexpr int kMessageLeft = 60;
constexpr int kMargin = 10;

// Source pictures that are never shown themselves: Prepare copies the pixmap of one of them into
// imgActive.
QLabel* NewPicture(QWidget* parent, const char* name, const QPixmap& pixmap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setGeometry(10, 10, 32, 32);
    label->hide();
    return label;
}

// Each button is 75x25 and vertically centred in the panel, (38 - 25) / 2 = 6 pixels from its top
// with integer division; its caption is the language text under key.
QPushButton* NewButton(QWidget* parent, const char* name, int left, const char* key)
{
    auto* button = new QPushButton(LangText(key), parent);
    button->setObjectName(name);
    button->setGeometry(left, (kPanelHeight - 25) / 2, 75, 25);
    return button;
}

// The arrow for the time a box is up, when a command (an import, an export) has set the hourglass.
class ArrowWhileAsking {
public:
    // The arrow is pushed only when some override cursor is already set, and the destructor pops
    // only that one, so the cursor stack is left as it was found; with none set, nothing changes.
    ArrowWhileAsking() : pushed_(QApplication::overrideCursor() != nullptr)
    {
        if (pushed_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (pushed_)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool pushed_;
};

QString Replaced(QString text, const QString& argument) { return text.replace(QStringLiteral("%%"), argument); }

// The boxes of the outermost THeldMessages; null while none lives.
std::vector<THeldMessages::Message>* heldMessages = nullptr;

// Takes the wait windows (always on top) out of the way of a box, and brings back those that are
// still there when it closes.
class WaitWindowsAside {
public:
    // Only visible TFormWait windows among the top-level widgets are hidden and remembered.
    WaitWindowsAside()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* wait = qobject_cast<TFormWait*>(window);
            if (wait && wait->isVisible()) {
                wait->hide();
                // Held through QPointer, so a wait window deleted while the box is up becomes null
                // and is skipped when the others are shown again.
                hidden_.append(wait);
            }
        }
    }
    ~WaitWindowsAside()
    {
        for (const QPointer<TFormWait>& wait : hidden_)
            if (wait)
                wait->show();
    }
    WaitWindowsAside(const WaitWindowsAside&) = delete;
    WaitWindowsAside& operator=(const WaitWindowsAside&) = delete;

private:
    QList<QPointer<TFormWait>> hidden_;
};

// The wait windows stay hidden for exactly the length of the prompt's call, because aside lives
// until the return; the prompt's answer is returned as is.
int ShowNow(MessageKind kind, const QString& text)
{
    const WaitWindowsAside aside;
    return CurrentPrompt().message(kind, text);
}

void ShowHeld(std::vector<THeldMessages::Message>& messages)
{
    // Taken first: a box may run code that asks for another.
    const std::vector<THeldMessages::Message> due = std::move(messages);
    // A moved-from vector is valid but unspecified, so it is cleared to leave the queue empty for
    // anything added while the taken boxes show.
    messages.clear();
    // Held messages are all OK boxes, so their answers are dropped.
    for (const THeldMessages::Message& message : due)
        ShowNow(message.kind, message.text);
}

} // namespace

// Every child is built here once; Prepare later only shows, hides or copies from them per kind.
TFormMessageBox::TFormMessageBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("FormMessageBox");
    FillBackground(this, Qt::white);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    // Plain text, so markup characters in a message show as typed.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font("Arial");
    font.setPixelSize(12);
    lblMessage->setFont(font);

    imgActive = new QLabel(this);
    imgActive->setObjectName("imgActive");
    imgActive->setGeometry(10, 10, 40, 41);
    imgActive->setAlignment(Qt::AlignCenter);
    imgWarning = NewPicture(this, "imgWarning", MessagePicture(MessageKind::Warning));
    imgInfo = NewPicture(this, "imgInfo", MessagePicture(MessageKind::Information));
    imgError = NewPicture(this, "imgError", MessagePicture(MessageKind::Error));
    imgConfirmation = NewPicture(this, "imgConfirmation", MessagePicture(MessageKind::YesNo));

    linButtons = new QFrame(this);
    linButtons->setObjectName("linButtons");
    FillBackground(linButtons, QColor(192, 192, 192));
    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    FillBackground(pnlButtons, palette().color(QPalette::Button));
    btnOK = NewButton(pnlButtons, "btnOK", 186, "msg.button.ok.Caption");
    btnYes = NewButton(pnlButtons, "btnYes", 129, "msg.button.yes.Caption");
    btnNo = NewButton(pnlButtons, "btnNo", 214, "msg.button.no.Caption");
    btnCancel = NewButton(pnlButtons, "btnCancel", 297, "msg.button.cancel.Caption");
    connect(btnOK, &QPushButton::clicked, this, &TFormMessageBox::btnOKClick);
    connect(btnYes, &QPushButton::clicked, this, &TFormMessageBox::btnYesClick);
    connect(btnNo, &QPushButton::clicked, this, &TFormMessageBox::btnNoClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormMessageBox::btnCancelClick);
    // Gives the form its base size before any text is set.
    Arrange();
}

void TFormMessageBox::Prepare(MessageKind kind, const QString& text)
{
    // Question kinds swap OK for Yes and No, with Cancel added only for YesNoCancel; only OK is
    // ever made the default button.
    const bool question = kind == MessageKind::YesNo || kind == MessageKind::YesNoCancel;
    btnOK->setVisible(!question);
    btnOK->setDefault(!question);
    btnYes->setVisible(question);
    btnNo->setVisible(question);
    btnCancel->setVisible(kind == MessageKind::YesNoCancel);

    // The question caption and picture are the starting values, so YesNo, YesNoCancel and any kind
    // the switch does not name all keep them.
    const char* caption = "msg.Confirmation.Caption";
    QLabel* picture = imgConfirmation;
    switch (kind) {
    case MessageKind::Warning:
        caption = "msg.Warning.Caption";
        picture = imgWarning;
        break;
    case MessageKind::Error:
        caption = "msg.Error.Caption";
        picture = imgError;
        break;
    case MessageKind::Information:
        caption = "msg.Information.Caption";
        picture = imgInfo;
        break;
    default:
        break;
    }
    setWindowTitle(LangText(caption));
    imgActive->setPixmap(picture->pixmap());
    lblMessage->setText(text);
    // Runs after the text is set, because the height needed depends on it.
    Arrange();
}

void TFormMessageBox::Arrange()
{
    // A message longer than the area grows the form downwards rather than being cut off.
    const int messageWidth = kWidth - kMessageLeft - kMargin;
    // The text area of the base form: 183 - 38 - 1 - 2 * 10 = 124 pixels high and 423 - 60 - 10 =
    // 353 wide.
    const int area = kHeight - kPanelHeight - 1 - 2 * kMargin;
    int height = kHeight;
    const int needed = lblMessage->heightForWidth(messageWidth);
    if (needed > area) {
        const QScreen* screen = this->screen();
        // The form may grow to 9/10 of the screen's free height, or to twice the base height when
        // it has no screen; the limit is never below the base height.
        const int limit = screen ? screen->availableGeometry().height() * 9 / 10 : 2 * kHeight;
        // E.g. text needing 300 pixels, with 1000 pixels of free screen: min(183 + 300 - 124,
        // max(183, 900)) = 359.
        height = qMin(kHeight + needed - area, qMax(kHeight, limit));
    }
    setFixedSize(kWidth, height);
    const int panelTop = height - kPanelHeight;
    // Label, line and panel are placed from the new bottom, so the buttons stay at the foot of a
    // grown form.
    lblMessage->setGeometry(kMessageLeft, kMargin, messageWidth, panelTop - 1 - 2 * kMargin);
    linButtons->setGeometry(0, panelTop - 1, kWidth, 1);
    pnlButtons->setGeometry(0, panelTop, kWidth, kPanelHeight);
}

void TFormMessageBox::ShowWarning(const QString& text) { ShowModal(MessageKind::Warning, text); }
void TFormMessageBox::ShowError(const QString& text) { ShowModal(MessageKind::Error, text); }
void TFormMessageBox::ShowInformation(const QString& text) { ShowModal(MessageKind::Information, text); }
void TFormMessageBox::AskYesNo(const QString& text) { ShowModal(MessageKind::YesNo, text); }
void TFormMessageBox::AskYesNoCancel(const QString& text) { ShowModal(MessageKind::YesNoCancel, text); }

void TFormMessageBox::ShowModal(MessageKind kind, const QString& text)
{
    Prepare(kind, text);
    // Blocks until Close calls done or the box is closed through the title bar; Tag is only set by
    // Close, so the title bar leaves it as it was.
    exec();
}

void TFormMessageBox::btnOKClick() { Close(mrOk); }
void TFormMessageBox::btnYesClick() { Close(mrYes); }
void TFormMessageBox::btnNoClick() { Close(mrNo); }
void TFormMessageBox::btnCancelClick() { Close(mrCancel); }

void TFormMessageBox::Close(int tag)
{
    // Tag and the dialog result both take the button's value, e.g. mrYes for the Yes button.
    Tag = tag;
    done(tag);
}

void TFormMessageBox::keyPressEvent(QKeyEvent* event)
{
    // No button answers Esc; the question stays until the user picks one or closes the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Esc is swallowed; Esc with a modifier and every other key go on to QDialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred after the base show, when the size set by Arrange is in force.
    CentreOnScreen(this);
}

int ShowMessageForm(MessageKind kind, const QString& text)
{
    const ArrowWhileAsking arrow;
    // A fresh form on the stack for each call, so nothing carries over from an earlier box.
    TFormMessageBox form;
    form.ShowModal(kind, text);
    return form.Tag;
}

void ShowMessageBox(const QString& text, int kind)
{
    // Kinds outside 0 to 2 are dropped without a word; the others are cast straight to
    // MessageKind.
    if (kind < 0 || kind > 2)
        return;
    // While any THeldMessages lives, the message joins its queue in the order asked for; otherwise
    // it shows now.
    if (heldMessages)
        heldMessages->push_back({static_cast<MessageKind>(kind), text});
    else
        ShowNow(static_cast<MessageKind>(kind), text);
}

void ShowErrorMessage(const QString& text) { ShowMessageBox(text, 1); }

// Rethrows the stored failure to read what(), decoded with the local 8-bit encoding; anything that
// is not a std::exception gives an empty string.
QString ExceptionText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

// Meaningful only inside a catch block, where std::current_exception() is the failure being
// handled.
void ShowCurrentException() { ShowErrorMessage(ExceptionText(std::current_exception())); }

void ShowErrorMessageArg(const QString& text, const QString& argument)
{
    ShowErrorMessage(Replaced(text, argument));
}

void ShowInfoMessage(const QString& text) { ShowMessageBox(text, 2); }

int AskQuestion(const QString& text, bool withCancel)
{
    // Boxes held so far show first, so the question never comes before messages asked for earlier;
    // the queue stays in force afterwards.
    if (heldMessages)
        ShowHeld(*heldMessages);
    return ShowNow(withCancel ? MessageKind::YesNoCancel : MessageKind::YesNo, text);
}

int AskQuestionArg(const QString& text, const QString& argument, bool withCancel)
{
    return AskQuestion(Replaced(text, argument), withCancel);
}

// Only the first THeldMessages alive claims the global queue; nested ones neither queue nor show
// anything themselves.
THeldMessages::THeldMessages() : outermost_(heldMessages == nullptr)
{
    if (outermost_)
        heldMessages = &messages_;
}

THeldMessages::~THeldMessages()
{
    if (!outermost_)
        return;
    // Reset before showing, so a box asked for while the held ones show appears at once instead of
    // joining a queue that is about to go.
    heldMessages = nullptr;
    try {
        ShowHeld(messages_);
    } catch (...) {
        // A box that cannot be shown must not end the program from a destructor.
    }
}
