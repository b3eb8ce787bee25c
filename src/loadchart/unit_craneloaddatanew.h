#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QRect;
class QToolButton;
class TCanvas;

// Makes a new load chart for a crane: the user picks the configuration that tells the chart apart,
// OK inserts its kranlast row with empty geometry, which the load chart editor fills later. Created
// for one use; the opener fills the operating-mode and outrigger-base lists and sets CraneId.
class TFormCraneLoadDataNew : public QDialog {
    Q_OBJECT
public:
    explicit TFormCraneLoadDataNew(QWidget* owner = nullptr);

    void ApplyLanguage();
    // Fills the fixed lists; the operating-mode and outrigger-base combos keep the opener's items.
    void FormShow();

    // Checks the entries and inserts the row; the dialog stays open with the user's entries when a
    // required field is empty, the crane id is invalid or the database refuses the row.
    void sbOKClick();
    void sbCancelClick();
    void spHelpClick();
    void cbCounterweightKeyPress(QObject* sender, QChar& key);
    // Items of cbBoomType and cbOutriggerbase are stored values, drawn as the texts they stand for.
    void cbBoomTypeDrawItem(QComboBox* combo, TCanvas* canvas, int index, const QRect& rect, bool selected);

    int CraneId = -1;

    QLabel* img = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* stBoomType = nullptr;
    QLabel* stAddOn = nullptr;
    QLabel* stOperationmode = nullptr;
    QLabel* stCounterweight = nullptr;
    QLabel* stWorkingarea = nullptr;
    QLabel* stOutriggerbase = nullptr;
    QLabel* stTippingload = nullptr;
    QLabel* lbl_to1 = nullptr;
    QComboBox* cbBoomType = nullptr;
    QComboBox* cbAddOn = nullptr;
    QComboBox* cbOperationmode = nullptr;
    QComboBox* cbCounterweight = nullptr;
    QComboBox* cbWorkingarea = nullptr;
    QComboBox* cbOutriggerbase = nullptr;
    QComboBox* cbTippingload = nullptr;
    QToolButton* sbOK = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* spHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};
