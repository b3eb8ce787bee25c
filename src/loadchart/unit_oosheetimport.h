#pragma once

#include "loadchart/cooffice.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TPanel;
class TStringGrid;

// Bringing a load chart in from a spreadsheet document: the active sheet is read into a raw grid
// for the loads and one for the outrigger pressures, the user marks the boom row, the radius and
// telescope rows and the chosen columns, collects them, compares the two sheets and applies the
// result to the load chart editor's grids. Created once at start-up and kept; its texts are fixed
// English ones, not translated.
class TFormOOSheetImport : public QWidget {
    Q_OBJECT
public:
    explicit TFormOOSheetImport(QWidget* owner = nullptr);
    ~TFormOOSheetImport() override;

    void btnSelectFileClick();
    void btnConnectClick();
    void btnReadSheetClick();
    void btnReadPressureClick();
    bool sgImportLoadDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    bool sgImportPressureDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    void sgImportLoadDblClick();
    void sgImportPressureDblClick();
    void btnClearSelectionClick();
    void CSpinEdit1Change();
    void CSpinEdit2Change();
    // Every mark control: both raw grids show the marks anew.
    void seBoomRowLoadChange();
    void btnDoubleBoomLengthClick();
    void btnDoubleBoomLengthPressureClick();
    void btnDoubleTelescopClick();
    void btnDoubleCol2Click();
    void btnClearCharInImportClick();
    void btnClearCharInGridClick();
    void btnAddtoGridClick();
    void btnCheckClick();
    void btnApplyClick();

    std::unique_ptr<TOOffice> OOffice;

    QLineEdit* edtFileName = nullptr;
    QPushButton* btnSelectFile = nullptr;
    QPushButton* btnConnect = nullptr;
    QSpinBox* seImportCols = nullptr;
    QSpinBox* seImportRows = nullptr;
    QPushButton* btnReadSheet = nullptr;
    QPushButton* btnReadPressure = nullptr;
    TStringGrid* sgImportLoad = nullptr;
    TStringGrid* sgImportPressure = nullptr;
    QSpinBox* CSpinEdit1 = nullptr;
    QSpinBox* CSpinEdit2 = nullptr;
    QSpinBox* seBoomRowLoad = nullptr;
    QSpinBox* seBoomRowPressure = nullptr;
    QSpinBox* CSpinEditRadiusRowBegin = nullptr;
    QSpinBox* CSpinEditRadiusRowEnd = nullptr;
    QSpinBox* CSpinEditRadiusCol = nullptr;
    QLineEdit* edtDiference = nullptr;
    QSpinBox* CSpinEditTeleskopRowBegin = nullptr;
    QSpinBox* CSpinEditTeleskopRowEnd = nullptr;
    QSpinBox* CSpinEditTeleskopCol = nullptr;
    QListWidget* lbLoadSelect = nullptr;
    QListWidget* lbPressureSelect = nullptr;
    QPushButton* btnClearSelection = nullptr;
    QCheckBox* cbWithoutPressure = nullptr;
    QPushButton* btnDoubleBoomLength = nullptr;
    QPushButton* btnDoubleBoomLengthPressure = nullptr;
    QPushButton* btnDoubleTelescop = nullptr;
    QPushButton* btnDoubleCol2 = nullptr;
    QLineEdit* edtClearChar = nullptr;
    QPushButton* btnClearCharInImport = nullptr;
    TStringGrid* sgLoad = nullptr;
    TStringGrid* sgPressure = nullptr;
    TStringGrid* sgTelescope = nullptr;
    QPlainTextEdit* memoError = nullptr;
    QLineEdit* EditLoschedit = nullptr;
    QPushButton* btnClearCharInGrid = nullptr;
    QPushButton* btnAddtoGrid = nullptr;
    QPushButton* btnCheck = nullptr;
    QPushButton* btnApply = nullptr;
    TPanel* pnlColorBoomRow = nullptr;
    TPanel* pnlColorAusladung = nullptr;
    TPanel* pnlColorTeleskop = nullptr;
    TPanel* pnlColorSelected = nullptr;
    TPanel* pnlColorSD = nullptr;

private:
    void BuildControls();
    void ReadSheetInto(TStringGrid* grid);
    // The marks of a raw grid's cell: its colour, or none.
    bool DrawMarkedCell(QPainter& painter, int col, int row, const QRect& rect, bool pressure);
    void ToggleColumn(TStringGrid* grid, QListWidget* list);
    void RepaintRawGrids();
    // The listed columns among 0 to the load grid's column count - 1, ascending.
    std::vector<int> ListedColumns(const QListWidget* list) const;
    int Offset() const; // the pressure sheet's row offset, bounded
};
