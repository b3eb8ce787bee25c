#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TCanvas;

// One suspended counterweight of the boom, created or changed. Made for one showing; Tag is 1
// after OK and 0 otherwise, and the caller reads the edits back only for 1.
class TFormCraneSuspendCounterweight : public QDialog {
    Q_OBJECT
public:
    explicit TFormCraneSuspendCounterweight(QWidget* owner = nullptr);

    void ApplyLanguage();

    int Tag = 0;

    QLabel* lblSuspendCounterweight = nullptr;
    QLineEdit* edtSuspendCounterweight = nullptr;
    QLabel* lblStyle = nullptr;
    QComboBox* cbbType = nullptr; // items "0" (no drawing data) and "1" (a block of three lengths)
    QStackedWidget* nbSCW = nullptr;
    QLabel* imgSCW1 = nullptr; // the block picture of page 1
    QLineEdit* edtSCW1_Length1 = nullptr; // height
    QLineEdit* edtSCW1_Length2 = nullptr; // front width
    QLineEdit* edtSCW1_Length3 = nullptr; // depth
    QWidget* pnlButtons = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    // The page of the chosen type.
    void cbbTypeChange();
    void cbbTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void btnOKClick();
    void btnCancelClick();
    void edtSuspendCounterweightKeyPress(QObject* sender, QChar& key);

protected:
    void showEvent(QShowEvent* event) override;
};

// The block of page 1 hanging from its hook, 380 x 250 on white, with the navy dimension lines of
// height, front width and depth where the three edits sit.
QImage SuspendCounterweightPicture();
// The same block, 80 x 40 on a clear background, for the type picker's item 1.
QImage SuspendCounterweightPictogram();
