#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QToolButton;
class TFormCrane;
class TStringGrid;
class sqlite_db;

// The load chart editor: one instance for the whole run, shown modally by the crane editor on one
// chart of the open crane.
class TFormCraneLoadData : public QDialog {
    Q_OBJECT
public:
    explicit TFormCraneLoadData(QWidget* owner = nullptr);
    ~TFormCraneLoadData() override;

    // Refills the vocabulary lists and the captions from the current text table; never fails
    // towards the caller. The lists lose their selections, the chart is not read again.
    void ApplyLanguage();

    // Resets the editor and fills it with the chart's rows; false (editor left empty) when the
    // chart does not exist.
    bool LoadChart(int id);
    // Replaces the stored chart shown in lbID with the editor's content, all or nothing. False,
    // after telling the user, when a value cannot be stored or the database refuses.
    bool SaveChart(sqlite_db& db);

    void tbSaveClick();
    void tbCloseClick();
    // Offers to save unsaved changes; false when the user wanted them saved and the save did not
    // go through.
    bool AskSaveChanges();
    // Shows the page of the chosen boom type.
    void cbBoomTypeChange();
    void cbWorkingAreaChange();

    TFormCrane* CraneForm = nullptr; // the crane editor that opened it
    bool Modified = false;
    double PivotOffset = 0.0;
    double PivotHeight = 0.0;

    QToolButton* tbClose = nullptr;
    QToolButton* tbSave = nullptr;
    QLabel* lblTablePos = nullptr;
    QLabel* lblTableMax = nullptr;
    QLabel* lbID = nullptr;

    QComboBox* cbBoomType = nullptr;
    QComboBox* cbAddOn = nullptr;
    QComboBox* cbOperationMode = nullptr;
    QComboBox* cbCounterweight = nullptr;
    QComboBox* cboCentralCounterweight = nullptr;
    QComboBox* cbSuspendCounterweight = nullptr;
    QComboBox* cbWorkingArea = nullptr;
    QComboBox* cbOutriggerbase = nullptr;
    QComboBox* cbTippingLoad = nullptr;
    QComboBox* cbbOutriggerLoadUnit = nullptr;

    // One page per group of boom types.
    QStackedWidget* nbTypen = nullptr;
    QLineEdit* edtExtensionMainBoomLength = nullptr; // page 1: 10, 11, 12, 15, 21
    QLineEdit* edtExtensionDegree = nullptr;
    QLineEdit* edtHauptauslegerver2 = nullptr; // page 2: 20
    QLineEdit* edtHauptauslegerverHyd2 = nullptr;
    QLineEdit* edtabgewinkelt2 = nullptr;
    QLineEdit* edtabgewinkeltbis2 = nullptr;
    QLineEdit* EditHydAusleger = nullptr;
    QLineEdit* EditHydAbwinkelnNach = nullptr;
    QListWidget* ListBoxHydWinkel = nullptr;
    QLineEdit* edtHauptauslegerver3 = nullptr; // page 3: 30, 31
    QLineEdit* edtHauptauslegerverlaenger3 = nullptr;
    QLineEdit* edtabgewinkelt3 = nullptr;
    QLineEdit* EditStarrALaenge = nullptr;
    QLineEdit* EditStarrWinkelAb = nullptr;
    QListWidget* ListBoxWinkelAbstand = nullptr;
    QLineEdit* edtHauptauslegerver4 = nullptr; // page 4: 40
    QLineEdit* edtHauptauslegerverlanger4 = nullptr;
    QLineEdit* edtabgewinkelt4 = nullptr;
    QLineEdit* EditStarrrAbwinkeln = nullptr;
    QLineEdit* EditWippeAuslaenge = nullptr;
    QLineEdit* EditWippAbwinkelnNach = nullptr;
    QListWidget* ListBoxWippeWinkelNach = nullptr;
    QLineEdit* edtSpitzenlaenge = nullptr; // page 5: 50
    QLineEdit* edtSpitzenwinkel = nullptr;
    QListWidget* ListBoxMontagespitzeWinkel = nullptr;
    QLineEdit* edtMobilbaukranwinkel = nullptr; // page 6: 60
    QLineEdit* edtMobilbaukranUKAusleger = nullptr;
    QLineEdit* edtMobilbaukranHakenmin = nullptr;

    TStringGrid* sgBoomLength = nullptr;    // row 0: the boom length of each column
    TStringGrid* sgLoadTable = nullptr;     // column 0: radii; cells: loads
    TStringGrid* sgPressureTable = nullptr; // the outrigger pressures of the same cells
    TStringGrid* sgTelescop = nullptr;      // rows 1-7 telescope states, 8 code, 9 chart number

    // Closing (the close command, the title bar or Escape) first offers to save; a save that was
    // refused or failed keeps the window open, so the changes are not lost.
    void reject() override;

private:
    void BuildControls();
    void ResetForChart();
};

// The one load chart editor; null until the entry point has created it.
extern TFormCraneLoadData* FormCraneLoadData;
