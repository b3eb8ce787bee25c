/*
 * Sends every message box, file dialog and colour dialog through an exchangeable Prompt.
 * InteractivePrompt shows the real Qt dialogs, and ScriptedPrompt answers from queued lists while
 * recording what was asked. The pointer current selects the prompt, and null means the interactive
 * one. ScopedPrompt saves and restores it, so scopes can nest. The open and save dialogs remember
 * the folder of the last chosen file, which FileDialogStartFolder uses as its starting point.
 */
#include "app/prompt.h"

#include "app/unit_messagebox.h"
#include "controls/tcolors.h"

#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// A function-local static, built on first use.
QString& LastDialogFolder()
{
    static QString folder;
    return folder;
}

void RememberDialogFolder(const QString& file)
{
    // A cancelled dialog gives an empty name and so leaves the remembered folder as it was.
    if (!file.isEmpty())
        LastDialogFolder() = QFileInfo(file).absolutePath();
}

class InteractivePrompt : public Prompt {
public:
    int message(MessageKind kind, const QString& text) override { return ShowMessageForm(kind, text); }

    void plainMessage(const QString& text) override { QMessageBox::information(nullptr, ApplicationCaption(), text); }

    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter, bool multiple, const QString& defaultSuffix) override
    {
        // The static helpers take no default suffix.
        QFileDialog dialog(parent, caption, folder.isEmpty() ? FileDialogStartFolder() : folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QStringList chosen = dialog.selectedFiles();
        // The folder is taken from the first selected file only.
        if (!chosen.isEmpty())
            RememberDialogFolder(chosen.front());
        return chosen;
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& proposed, const QString& filter) override
    {
        // The proposed name is joined to the folder: "/home/u" and "report.txt" give
        // "/home/u/report.txt".
        const QString start = (folder.isEmpty() ? FileDialogStartFolder() : folder) + "/" + proposed;
        // The overwrite question is the caller's own.
        const QString chosen =
            QFileDialog::getSaveFileName(parent, caption, start, filter, nullptr, QFileDialog::DontConfirmOverwrite);
        RememberDialogFolder(chosen);
        return chosen;
    }

    bool chooseColor(QWidget* parent, int& windowsColor) override
    {
        const QColor chosen = QColorDialog::getColor(ColorToQColor(windowsColor), parent);
        // An invalid colour is what QColorDialog returns on cancel; windowsColor is then left
        // unchanged.
        if (!chosen.isValid())
            return false;
        windowsColor = QColorToColor(chosen);
        return true;
    }

    static QString ApplicationCaption() { return QStringLiteral("Pelvano"); }
};

// The interactive prompt lives as long as the program, so CurrentPrompt can always return a
// reference.
InteractivePrompt interactive;
Prompt* current = nullptr;

} // namespace

QString FileDialogStartFolder()
{
    const QString& last = LastDialogFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

Prompt& CurrentPrompt() { return current ? *current : interactive; }

void SetPrompt(Prompt* prompt) { current = prompt; }

// The previous pointer is kept, even when it is null, so the destructor puts back exactly what was
// in force and nested scopes unwind in reverse order.
ScopedPrompt::ScopedPrompt(Prompt& prompt) : previous_(current) { current = &prompt; }

ScopedPrompt::~ScopedPrompt() { current = previous_; }

int ScriptedPrompt::message(MessageKind kind, const QString& text)
{
    // The message is recorded before onMessage runs, so the callback sees it as shown.last().
    shown.append({kind, text});
    if (onMessage)
        onMessage(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With no answers queued, a question answers mrClosed (0) and the OK-only kinds answer mrOk.
    return (kind == MessageKind::YesNo || kind == MessageKind::YesNoCancel) ? mrClosed : mrOk;
}

void ScriptedPrompt::plainMessage(const QString& text) { plainMessages.append(text); }

QStringList ScriptedPrompt::openFileNames(QWidget*, const QString& caption, const QString&, const QString&,
                                          bool, const QString& defaultSuffix)
{
    // Every dialog is logged before it is answered, so a test can check the order of the dialogs
    // even when they are cancelled.
    dialogs.append("open:" + caption);
    openSuffixes.append(defaultSuffix);
    if (files.isEmpty())
        return {};
    const QString name = files.takeFirst();
    // Both an empty queue and an "" entry count as a cancel and give an empty list.
    return name.isEmpty() ? QStringList() : QStringList{name};
}

QString ScriptedPrompt::saveFileName(QWidget*, const QString&, const QString&, const QString& proposed,
                                     const QString&)
{
    dialogs.append("save:" + proposed);
    return files.isEmpty() ? QString() : files.takeFirst();
}

bool ScriptedPrompt::chooseColor(QWidget*, int& windowsColor)
{
    dialogs.append("color");
    if (colors.isEmpty())
        return false;
    const int answer = colors.takeFirst();
    // A negative answer is a cancel and leaves windowsColor untouched.
    if (answer < 0)
        return false;
    windowsColor = answer;
    return true;
}
