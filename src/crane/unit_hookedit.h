#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;

// One hook block, a row of table kranhaken, entered or changed; OK writes the row itself.
// Tag is the row id (-1 for a new row) until the dialog ends: 0 after OK, -1 after Cancel.
class TFormHookEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFormHookEdit(QWidget* owner = nullptr);

    void ApplyLanguage();
    // Before the dialog is shown; -1 for a new row of CraneId.
    void LoadHook(int hookId);

    void sbOKClick();
    void sbCancelClick();
    void spHelpClick();
    void edtHookTitleKeyPress(QObject* sender, QChar& key);
    void edtRopeCountKeyPress(QObject* sender, QChar& key);

    int Tag = -1;
    int CraneId = -1;

    QLabel* img = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* edtHookTitle = nullptr;
    QLineEdit* edtRopeCount = nullptr;
    QLineEdit* edtMaxLoad = nullptr;
    QLineEdit* edtWeight = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* img1 = nullptr;
    QToolButton* spHelp = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* sbOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// The five values of a hook block in the order of the dialog's edits and the list's columns: the
// kranhaken column and the format it is shown in.
struct THookColumn {
    const char* column;
    const char* format;
};
inline constexpr THookColumn HookColumns[] = {
    {"geschirr", "0.0##"}, {"seilstraenge", "0"}, {"traglast", "0.0##"}, {"gewicht", "0.0##"}, {"hoehe", "0.00#"}};

// The 30 x 30 picture beside the height: a hook block with the height's dimension arrow.
QImage HookHeightPicture();
