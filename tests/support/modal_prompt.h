#pragma once

#include "app/prompt.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

// Answers as ScriptedPrompt does, but first shows a real modal window over the given parent and lets
// it go once it is active, as a file dialog or message box does: the window under it loses the
// keyboard and gets it back through the platform, not through the test.
class ModalPrompt : public ScriptedPrompt {
public:
    int modalShown = 0;     // modal windows that became active
    bool modalFailed = false; // one never became active and was ended by the guard

    int message(MessageKind kind, const QString& text) override
    {
        ShowModal(QApplication::activeWindow());
        return ScriptedPrompt::message(kind, text);
    }
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                              bool multiple, const QString& defaultSuffix) override
    {
        ShowModal(parent);
        return ScriptedPrompt::openFileNames(parent, caption, folder, filter, multiple, defaultSuffix);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& proposed,
                         const QString& filter) override
    {
        ShowModal(parent);
        return ScriptedPrompt::saveFileName(parent, caption, folder, proposed, filter);
    }

private:
    void ShowModal(QWidget* parent)
    {
        QDialog dialog(parent);
        dialog.setObjectName("ModalPromptWindow");
        dialog.resize(300, 200);
        // Polled inside the dialog's own loop: it goes only once the platform made it active.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [this, &dialog] {
            if (dialog.isActiveWindow()) {
                ++modalShown;
                dialog.accept();
            }
        });
        poll.start(5);
        QTimer::singleShot(30000, &dialog, [this, &dialog] {
            modalFailed = true;
            dialog.reject();
        });
        dialog.exec();
    }
};
