#pragma once

#include <QDialog>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class QRect;
class QStackedWidget;
class QVBoxLayout;
class QToolButton;
class TCanvas;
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
    void tbHelpClick();
    // Offers to save unsaved changes; false when the user wanted them saved and the save did not
    // go through.
    bool AskSaveChanges();
    // The chart before or after the shown one in the crane editor's list; the first and the last
    // stay where they are. Changes the user wanted saved but that could not be saved keep the chart.
    void btTablePreviewsClick();
    void tbTableNextClick();
    // Shows the page of the chosen boom type.
    void cbBoomTypeChange();
    void cbWorkingAreaChange();
    void cbCounterweightKeyPress(QObject* sender, QChar& key);
    void edtExtensionMainBoomLengthKeyPress(QObject* sender, QChar& key);
    // Items of cbBoomType and cbOutriggerbase are stored values, drawn as the texts they stand for.
    void cbBoomTypeDrawItem(QComboBox* combo, TCanvas* canvas, int index, const QRect& rect, bool selected);
    // A pair "12;30" of the three pair lists is shown as "12 >> 30".
    void ListBoxHydWinkelDrawItem(QPainter& painter, QListWidget* list, int index, const QRect& rect, bool selected);

    // The angle lists of the boom type pages.
    void spMonatgespitzeGradHinzufuegenClick();
    void spMontagespitzeGradLoeschenClick();
    void ListBoxMontagespitzeWinkelClick();
    void SpeedButtonHydAddClick();
    void sbStarrhinzufuegenClick();
    void sbWippHinzuClick();
    void SpeedButtonHydDeleteClick();
    void sbStarrLoeschenClick();
    void sbWippLoeschenClick();

    // The grids: a boom length typed into the spare column, or a radius into the spare row, grows
    // them; the copies in the other grids follow keystroke by keystroke. Also called by the import
    // forms after they have written the cell themselves; neither marks the chart changed.
    void sgBoomLengthSetEditText(TStringGrid* sender, int col, int row, const QString& text);
    void sgLoadTableSetEditText(TStringGrid* sender, int col, int row, const QString& text);
    // For the import forms: a boom length or a radius written into its cell, then the edit
    // notification given; an empty text empties the cell without it. The radius's notification
    // takes the text in its shorter form.
    void ImportBoomLength(int col, const QString& length);
    void ImportRadius(int row, const QString& radius, const QString& notified);
    // For the import forms, after their cells are written (also when a bad cell stopped them):
    // every written cell lies inside the grids, and the chart counts as changed.
    void ImportApplied();
    void sgBoomLengthKeyPress(QObject* sender, QChar& key);
    void sgTelescopKeyPress(QObject* sender, QChar& key);
    // Keeps the four grids on the same column (and the load and pressure grids on the same row)
    // as the grid the user moves in.
    void sgLoadTableSelectCell(TStringGrid* sender, int col, int row);
    void sgBoomLengthExit(TStringGrid* sender);
    void sgBoomLengthDblClick(TStringGrid* sender);
    bool sgBoomLengthDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    bool sgLoadTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    bool sgPressureTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    bool sgTelescopDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    // Whether a boom of this type and length can reach the radius, with the page's geometry.
    bool IsCellPlausible(int boomType, double radius, double boomLength) const;
    // Reports loads that rise with the radius; changes nothing.
    void btnCheckClick();
    // Insert and delete a column at the boom-length grid's current column, insert a row at the load
    // grid's current row, in every grid that has it.
    void popSpalteeinfuegenClick();
    void Spaltelschen1Click();
    void Zeileeinfgem1Click();
    // The load and pressure grids share the free height equally.
    void FormResize();
    // Empties every cell of the four grids within their current sizes.
    void ClearGrids();

    TFormCrane* CraneForm = nullptr; // the crane editor that opened it
    bool Modified = false;
    double PivotOffset = 0.0;
    double PivotHeight = 0.0;

    QLabel* TntLabelTop = nullptr;
    QToolButton* tbClose = nullptr;
    QToolButton* tbSave = nullptr;
    QToolButton* btnCheck = nullptr;
    QToolButton* tbHelp = nullptr;
    QToolButton* btTablePreviews = nullptr;
    QToolButton* tbTableNext = nullptr;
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

    // One page per group of boom types, each under its title.
    QStackedWidget* nbTypen = nullptr;
    QLabel* pnlMainBoom = nullptr;
    QLabel* pnlExtension = nullptr;
    QLabel* Panel9 = nullptr;
    QLabel* Panel10 = nullptr;
    QLabel* Panel11 = nullptr;
    QLabel* Panel13 = nullptr;
    QLabel* Panel12 = nullptr;
    QLineEdit* edtExtensionMainBoomLength = nullptr; // page 1: 10, 11, 12, 15, 21
    QLineEdit* edtExtensionDegree = nullptr;
    QLineEdit* edtHauptauslegerver2 = nullptr; // page 2: 20
    QLineEdit* edtHauptauslegerverHyd2 = nullptr;
    QLineEdit* edtabgewinkelt2 = nullptr;
    QLineEdit* edtabgewinkeltbis2 = nullptr;
    QLineEdit* EditHydAusleger = nullptr;
    QLineEdit* EditHydAbwinkelnNach = nullptr;
    QListWidget* ListBoxHydWinkel = nullptr;
    QToolButton* SpeedButtonHydAdd = nullptr;
    QToolButton* SpeedButtonHydDelete = nullptr;
    QLineEdit* edtHauptauslegerver3 = nullptr; // page 3: 30, 31
    QLineEdit* edtHauptauslegerverlaenger3 = nullptr;
    QLineEdit* edtabgewinkelt3 = nullptr;
    QLineEdit* EditStarrALaenge = nullptr;
    QLineEdit* EditStarrWinkelAb = nullptr;
    QListWidget* ListBoxWinkelAbstand = nullptr;
    QToolButton* sbStarrhinzufuegen = nullptr;
    QToolButton* sbStarrLoeschen = nullptr;
    QLineEdit* edtHauptauslegerver4 = nullptr; // page 4: 40
    QLineEdit* edtHauptauslegerverlanger4 = nullptr;
    QLineEdit* edtabgewinkelt4 = nullptr;
    QLineEdit* EditStarrrAbwinkeln = nullptr;
    QLineEdit* EditWippeAuslaenge = nullptr;
    QLineEdit* EditWippAbwinkelnNach = nullptr;
    QListWidget* ListBoxWippeWinkelNach = nullptr;
    QToolButton* sbWippHinzu = nullptr;
    QToolButton* sbWippLoeschen = nullptr;
    QLineEdit* edtSpitzenlaenge = nullptr; // page 5: 50
    QLineEdit* edtSpitzenwinkel = nullptr;
    QListWidget* ListBoxMontagespitzeWinkel = nullptr;
    QToolButton* spMonatgespitzeGradHinzufuegen = nullptr;
    QToolButton* spMontagespitzeGradLoeschen = nullptr;
    QLineEdit* edtMobilbaukranwinkel = nullptr; // page 6: 60
    QLineEdit* edtMobilbaukranUKAusleger = nullptr;
    QLineEdit* edtMobilbaukranHakenmin = nullptr;

    QLabel* Panel4 = nullptr;
    QLabel* Panel6 = nullptr;
    QLabel* pnlOutiggerLoad = nullptr;
    QLabel* Panel3 = nullptr;
    TStringGrid* sgBoomLength = nullptr;    // row 0: the boom length of each column
    TStringGrid* sgLoadTable = nullptr;     // column 0: radii; cells: loads
    TStringGrid* sgPressureTable = nullptr; // the outrigger pressures of the same cells
    TStringGrid* sgTelescop = nullptr;      // rows 1-7 telescope states, 8 code, 9 chart number
    QMenu* pmBoomLength = nullptr;
    QAction* popSpalteeinfuegen = nullptr;
    QAction* Spaltelschen1 = nullptr;
    QMenu* pmLoadTable = nullptr;
    QAction* Zeileeinfgem1 = nullptr;

    // Closing (the close command, the title bar or Escape) first offers to save; a save that was
    // refused or failed keeps the window open, so the changes are not lost.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The telescope grid's rows: the states I to VII in rows 1 to 7, the code and the chart number below.
    static constexpr int kTelescopeStates = 7;
    static constexpr int kTelescopeCodeRow = 8;
    static constexpr int kChartNumberRow = 9;
    static constexpr int kTelescopeRows = 10;
    static constexpr char16_t kTelescopeStateSeparator = u';';

    // Pastes and drops into a telescope cell that would bring in a state separator are refused.
    void GuardTelescopeCells();

    // A cell of the load or pressure grid that the boom of the chosen type cannot reach, greyed;
    // false for any other. typeWithoutChoice is the boom type taken while none is chosen.
    bool DrawUnreachableCell(const TStringGrid* grid, QPainter& painter, int col, int row, const QRect& rect,
                             int typeWithoutChoice) const;
    void BuildControls();
    void BuildHeader(QVBoxLayout* top);
    void BuildPages(QVBoxLayout* top);
    void BuildGrids(QVBoxLayout* top);
    void ResetForChart();
    // Loads the chart of the crane editor's list item at the position (from 1) and shows that
    // position; false when there is no such item.
    bool LoadChartAt(int position);
    void AddPair(QListWidget* list, QLineEdit* length, QLineEdit* angle);
    void DeleteSelected(QListWidget* list);
    QWidget* gridPane_ = nullptr; // the load and pressure grids with their titles
    QWidget* pressureBar_ = nullptr;
    std::vector<QLabel*> degreeLabels_;
    std::vector<QLabel*> unitLabels_;
};

// The one load chart editor; null until the entry point has created it.
extern TFormCraneLoadData* FormCraneLoadData;
