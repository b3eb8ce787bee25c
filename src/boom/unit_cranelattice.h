#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TCanvas;

// One lattice configuration of the boom (its name is its operating mode), created or changed. Made
// for one showing; Tag is 1 after OK and 0 otherwise, and the caller reads the edits back only for 1.
class TFormCraneLattice : public QDialog {
    Q_OBJECT
public:
    explicit TFormCraneLattice(QWidget* owner = nullptr);

    void ApplyLanguage();

    int Tag = 0;

    QLabel* lblOperationMode = nullptr;
    QLineEdit* edtOperationMode = nullptr;

    QGroupBox* grpMainBoom = nullptr;
    QLabel* lblMainBoomStyle = nullptr;
    QComboBox* cbbMainBoomStyle = nullptr; // items "0" to "3"
    QStackedWidget* nbMainBoom = nullptr;  // page n: style n
    QLineEdit* edtMain1_Length1 = nullptr;
    QLineEdit* edtMain1_Length2 = nullptr;
    QLineEdit* edtMain1_Angle1 = nullptr;
    QLineEdit* edtMain2_Length1 = nullptr;
    QLineEdit* edtMain2_Length2 = nullptr;
    QLineEdit* edtMain2_Length3 = nullptr;
    QLineEdit* edtMain2_Length4 = nullptr;
    QLineEdit* edtMain2_Length5 = nullptr;
    QLineEdit* edtMain3_Length1 = nullptr;
    QLineEdit* edtMain3_Length2 = nullptr;
    QLineEdit* edtMain3_Length3 = nullptr;
    QLineEdit* edtMain3_Length4 = nullptr;
    QLineEdit* edtMain3_Length5 = nullptr;

    QGroupBox* grpJib = nullptr;
    QLabel* lblJibStyle = nullptr;
    QComboBox* cbbJibStyle = nullptr; // items "0" to "4"
    QStackedWidget* nbJib = nullptr;  // page n: style n
    QLineEdit* edtJib1_Length1 = nullptr;
    QLineEdit* edtJib1_Length2 = nullptr;
    QLineEdit* edtJib1_Angle1 = nullptr;
    QLineEdit* edtJib2_Length1 = nullptr;
    QLineEdit* edtJib2_Angle1 = nullptr;
    QLineEdit* edtJib3_Length1 = nullptr;
    QLineEdit* edtJib3_Length2 = nullptr;
    QLineEdit* edtJib3_Angle1 = nullptr;
    QLineEdit* edtJib3_Angle2 = nullptr;
    QLineEdit* edtJib4_Length1 = nullptr;
    QLineEdit* edtJib4_Length2 = nullptr;
    QLineEdit* edtJib4_Angle1 = nullptr;
    QLineEdit* edtJib4_Angle2 = nullptr;

    QWidget* pnlButtons = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void cbbMainBoomStyleChange();
    void cbbJibStyleChange();
    void cbbMainBoomStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cbbJibStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    // A blank name is refused with a message and the dialog stays open, as is a name holding one of
    // the measurements text's separators "," ";" ":", which would not read back as typed.
    void btnOKClick();
    void btnCancelClick();
    void edtMain1_Length1KeyPress(QObject* sender, QChar& key);

protected:
    void showEvent(QShowEvent* event) override;
};

// The pictures of the style pages, 330 x 240, white, the members drawn as lattice and the ropes in
// grey, with navy dimension lines where the style's edits sit; blank for style 0 and unknown styles.
// Main boom: the boom at its foot on the crawler with the main part's masts and guying. Jib: the
// main boom's head with the jib and the struts there.
QImage LatticeMainPicture(int style);
QImage LatticeJibPicture(int style);
// The same arrangements as 80 x 38 line pictograms on a clear background, for the style combos.
QImage LatticeMainPictogram(int style);
QImage LatticeJibPictogram(int style);
