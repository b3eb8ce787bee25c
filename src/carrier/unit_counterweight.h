#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QWidget;
class TCanvas;

// One counterweight of a building-set superstructure, created or changed. Made for one showing;
// Tag is 1 after OK and 0 otherwise, and the owner reads the edits back only for 1.
class TFormCounterweight : public QDialog {
    Q_OBJECT
public:
    explicit TFormCounterweight(QWidget* owner = nullptr);

    void ApplyLanguage();

    int Tag = 0;

    QLabel* img = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCounterweight = nullptr;
    QLineEdit* edtCounterweight = nullptr;
    QLabel* lblWeightType = nullptr;
    QLabel* lblStyle = nullptr;
    QComboBox* cboStyle = nullptr;
    QCheckBox* cbStacked = nullptr;
    QWidget* pnlStacked = nullptr;
    QLabel* Image7 = nullptr;
    QLineEdit* edtStackLength = nullptr;
    QLineEdit* edtStackHeight = nullptr;

    QLabel* pnlTitleType = nullptr;
    QStackedWidget* nbStyles = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image8 = nullptr;
    QLineEdit* edt1Width = nullptr;
    QLineEdit* edt1Radius1 = nullptr;
    QLineEdit* edt1Radius2 = nullptr;
    QLineEdit* edt2Width = nullptr;
    QLineEdit* edt2Radius = nullptr;
    QLineEdit* edt2Length = nullptr;
    QLineEdit* edt3Width = nullptr;
    QLineEdit* edt3Length1 = nullptr;
    QLineEdit* edt3Length2 = nullptr;
    QLineEdit* edt3Width2 = nullptr;
    QLineEdit* edt3Radius1 = nullptr;
    QLineEdit* edt3Radius2 = nullptr;
    QLineEdit* edt4Width = nullptr;
    QLineEdit* edt4Length = nullptr;
    QLineEdit* edt5Width = nullptr;
    QLineEdit* edt5Width2 = nullptr;
    QLineEdit* edt5Length1 = nullptr;
    QLineEdit* edt5Length2 = nullptr;
    QLineEdit* edt5Radius = nullptr;

    QLabel* pnlTitlePosition = nullptr;
    QStackedWidget* nbPosition = nullptr;
    QLabel* Image6 = nullptr;
    QLineEdit* edtPositionX = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtHeight2 = nullptr;
    QLineEdit* edtPositionY = nullptr;
    QWidget* Panel2 = nullptr;

    QToolButton* spHelp = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* sbOK = nullptr;

    // The style pictograms of the combo, 80 x 40, one per style.
    QList<QImage> ImageList40x80;

public slots:
    // Pages of the chosen style; acts only for the style combo as sender.
    void cboStyleChange(QObject* sender);
    void cbStackedClick();
    void cboStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void sbOKClick();
    void sbCancelClick();
    void edtSuperstructureBaseHeightKeyPress(QObject* sender, QChar& key);

protected:
    void showEvent(QShowEvent* event) override;
};

// The dialog's pictures, drawn from one sample counterweight per style with the plan's lateral
// direction horizontal and the rear at the bottom.
// Style 0 blank, 1 to 5 the plan shape in black lines on a clear background.
QImage CounterweightPictogram(int style);
// The plan shape of styles 1 to 5, 200 x 200, with the dimension lines where the style's edits sit.
QImage CounterweightStylePicture(int style);
// Side view of a superstructure with its counterweight (upper part) and its plan (lower part).
QImage CounterweightPositionPicture();
// Rear view of a counterweight with its two stack columns.
QImage CounterweightStackedPicture();
