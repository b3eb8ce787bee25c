#pragma once

#include "app/prompt.h"

#include <QString>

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
