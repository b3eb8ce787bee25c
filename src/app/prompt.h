#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The kinds of message box; the first three show OK only.
enum class MessageKind { Warning = 0, Error = 1, Information = 2, YesNo = 3, YesNoCancel = 4 };

// Button results of a message box, as the callers compare them.
enum MessageResult { mrClosed = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Every message box, file dialog and colour dialog goes through the current prompt, so that tests
// and scripted runs can answer them without a modal loop.
class Prompt {
public:
    virtual ~Prompt() = default;
    // Shows the message; returns the button result (0 when closed without a button).
    virtual int message(MessageKind kind, const QString& text) = 0;
    // The framework's plain message box (no text table involved).
    virtual void plainMessage(const QString& text) = 0;
    // Open dialog; an empty list when cancelled. A typed name without a suffix gets defaultSuffix
    // (without its dot; "" adds none).
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, bool multiple, const QString& defaultSuffix) = 0;
    // Save dialog; "" when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& proposed, const QString& filter) = 0;
    // Colour dialog on a Windows colour number (0x00BBGGRR); false when cancelled.
    virtual bool chooseColor(QWidget* parent, int& windowsColor) = 0;
};

// Where a file dialog opened without a folder of its own starts: the folder of the file last chosen
// in one, else the user's home folder, never the working directory the program was started in.
QString FileDialogStartFolder();

// The prompt in force: the interactive one unless a test or script has set another.
Prompt& CurrentPrompt();
// Sets the prompt (not owned); nullptr restores the interactive one.
void SetPrompt(Prompt* prompt);

// Sets a prompt for the life of a scope.
class ScopedPrompt {
public:
    explicit ScopedPrompt(Prompt& prompt);
    ~ScopedPrompt();
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    Prompt* previous_;
};

// Answers from a script and records what was asked. Unscripted questions answer "closed" (0),
// unscripted OK boxes answer OK, unscripted dialogs are cancelled.
class ScriptedPrompt : public Prompt {
public:
    struct Shown {
        MessageKind kind;
        QString text;
    };

    QList<int> answers;         // message results, first used first
    QStringList files;          // open/save answers; "" cancels
    QList<int> colors;          // colour answers; -1 cancels
    QList<Shown> shown;         // every message shown, in order
    QStringList plainMessages;  // every plain message
    QStringList dialogs;        // "open:<caption>" / "save:<proposed>" / "color"
    QStringList openSuffixes;   // the default suffix of every open dialog
    // Runs as each message shows, so that a test can look at the windows of that moment.
    std::function<void(const Shown&)> onMessage;

    int message(MessageKind kind, const QString& text) override;
    void plainMessage(const QString& text) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter, bool multiple, const QString& defaultSuffix) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& proposed, const QString& filter) override;
    bool chooseColor(QWidget* parent, int& windowsColor) override;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
};
