#pragma once

#include "app/prompt.h"

#include <QDialog>
#include <QString>

#include <exception>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

// The one modal message form. The result is Tag: 1 OK, 6 Yes, 7 No, 2 Cancel, 0 when closed through
// the title bar; Esc does nothing.
class TFormMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit TFormMessageBox(QWidget* owner = nullptr);

    // Each sets the kind up and shows the form modally; the caller reads Tag afterwards.
    void ShowWarning(const QString& text);
    void ShowError(const QString& text);
    void ShowInformation(const QString& text);
    void AskYesNo(const QString& text);
    void AskYesNoCancel(const QString& text);
    // The five above by kind.
    void ShowModal(MessageKind kind, const QString& text);
    // Sets caption, picture, buttons and text for a kind without showing the form.
    void Prepare(MessageKind kind, const QString& text);

    void btnOKClick();
    void btnYesClick();
    void btnNoClick();
    void btnCancelClick();

    int Tag = 0;

    QLabel* lblMessage = nullptr;
    QLabel* imgActive = nullptr;
    QLabel* imgWarning = nullptr;
    QLabel* imgInfo = nullptr;
    QLabel* imgError = nullptr;
    QLabel* imgConfirmation = nullptr;
    QWidget* pnlButtons = nullptr;
    QFrame* linButtons = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Close(int tag);
    void Arrange();
};

// Shows the message form modally for real (the interactive prompt's road); returns its Tag.
int ShowMessageForm(MessageKind kind, const QString& text);

// kind: 0 warning, 1 error, 2 information; any other kind shows nothing.
void ShowMessageBox(const QString& text, int kind);
void ShowErrorMessage(const QString& text);
// Every "%%" of the text replaced literally by the argument.
void ShowErrorMessageArg(const QString& text, const QString& argument);
void ShowInfoMessage(const QString& text);
// 6 Yes, 7 No, 2 Cancel, 0 closed without a button.
int AskQuestion(const QString& text, bool withCancel);
int AskQuestionArg(const QString& text, const QString& argument, bool withCancel);

// The message of a thrown failure; "" for one that is not a std::exception.
QString ExceptionText(const std::exception_ptr& failure);
// The standard exception display: inside a catch block, shows the failure's message.
void ShowCurrentException();

// Runs a command so that no failure leaves it (one leaving an event handler would end the event
// loop): the failure is shown, and the command ends there.
template <class Command>
void Guarded(Command&& command)
{
    try {
        command();
    } catch (...) {
        ShowCurrentException();
    }
}
// The same as a handler to connect: every call runs guarded.
template <class Command>
auto GuardedHandler(Command command)
{
    return [command = std::move(command)] { Guarded(command); };
}

// Holds back the OK boxes (error, warning, information) asked for while it lives; the outermost one
// shows them, in order, when it ends. A wait window stays on top and would cover a box, so a command
// declares this before its wait windows, which are then freed before the boxes show. A question
// cannot wait: the boxes held so far show before it.
class THeldMessages {
public:
    THeldMessages();
    ~THeldMessages();
    THeldMessages(const THeldMessages&) = delete;
    THeldMessages& operator=(const THeldMessages&) = delete;

    struct Message {
        MessageKind kind;
        QString text;
    };

private:
    bool outermost_;
    std::vector<Message> messages_;
};
