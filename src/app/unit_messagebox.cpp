#include "app/unit_messagebox.h"

#include <QMessageBox>

int ShowMessageForm(MessageKind kind, const QString& text)
{
    // Placeholder until the message form exists.
    switch (kind) {
    case MessageKind::YesNo:
        return QMessageBox::question(nullptr, QString(), text) == QMessageBox::Yes ? mrYes : mrNo;
    case MessageKind::YesNoCancel: {
        const auto b = QMessageBox::question(nullptr, QString(), text,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return b == QMessageBox::Yes ? mrYes : b == QMessageBox::No ? mrNo : mrCancel;
    }
    default:
        QMessageBox::information(nullptr, QString(), text);
        return mrOk;
    }
}

void ShowMessageBox(const QString& text, int kind)
{
    if (kind < 0 || kind > 2)
        return;
    CurrentPrompt().message(static_cast<MessageKind>(kind), text);
}

void ShowErrorMessage(const QString& text) { ShowMessageBox(text, 1); }

void ShowErrorMessageArg(const QString& text, const QString& argument)
{
    QString t = text;
    ShowErrorMessage(t.replace("%%", argument));
}

void ShowInfoMessage(const QString& text) { ShowMessageBox(text, 2); }

int AskQuestion(const QString& text, bool withCancel)
{
    return CurrentPrompt().message(withCancel ? MessageKind::YesNoCancel : MessageKind::YesNo, text);
}

int AskQuestionArg(const QString& text, const QString& argument, bool withCancel)
{
    QString t = text;
    return AskQuestion(t.replace("%%", argument), withCancel);
}
