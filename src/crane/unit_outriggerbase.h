#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

// The crane's list of outrigger base widths, one per line. The result is Tag: 0 after OK, -1 for
// Cancel or a window closed through its title bar.
class TFormOutriggerbase : public QDialog {
    Q_OBJECT
public:
    explicit TFormOutriggerbase(QWidget* owner = nullptr);

    // The editor's road: the dialog shown modally on the list text; true after OK, with the text
    // replaced by the edited list.
    static bool EditList(QString& list);

    void ApplyLanguage();

    // The editor's text of the list (widths joined by ";") as the lines of lbOutriggerbase, and back:
    // the lines joined by ";", trimmed, so that the text never ends in ";".
    void SetListText(const QString& text);
    QString ListText() const;

    void FormShow();
    void edtTextKeyPress(QObject* sender, QChar& key);
    void lbOutriggerbaseClick();
    void spAddClick();
    void spDeleteClick();
    void sbOKClick();
    void sbCancelClick();
    void spHelpClick();

    int Tag = -1;

    QLabel* img = nullptr;
    QLabel* lblTitle = nullptr;
    QListWidget* lbOutriggerbase = nullptr;
    QLineEdit* edtText = nullptr;
    QLabel* lblm = nullptr;
    QToolButton* spAdd = nullptr;
    QToolButton* spDelete = nullptr;
    QToolButton* sbOK = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* spHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The line that already holds this width, or -1.
    int FindWidth(const QString& formatted) const;
};
