#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCanvas;
class TKranView;
class TPanel;
class TSpinButton;
class cKran;
class cKranSuperstructure;

// How a crane editor edit is wired: its highlight number, its key-press step, its change step and
// whether entering it or releasing a key in it redraws the preview. One row per edit; the form
// wires every edit from this table.
enum class TEditKeyKind {
    None,        // no key step
    Number,      // number key filter (minus allowed), then store
    Axles,       // no filter, then store
    DataVersion, // digits and backspace only, then store
};
enum class TEditChangeKind {
    None,      // no change step
    Dimension, // a dimension edit: store
    Header,    // a master data control: store
    Axles,     // axle count: size the axle grid, then store
};
struct TCraneEditWiring {
    const char* Name;
    int Tag;
    TEditKeyKind Key;
    TEditChangeKind Change;
    bool Redraw;
    // Boom edits keep the text the layout gave them when a crane is loaded, so the values of
    // a style that is not chosen show their defaults until that style is chosen.
    bool Boom;
};
std::span<const TCraneEditWiring> CraneEditWiring();

// Where the preview puts the crane: scale in pixels per length unit, the rear offset in pixels,
// and the pixel origin of the slewing axis at ground level in each of the three views.
struct TPreviewGeometry {
    int Scale = 40;
    int RearOffset = 80;
    int FrontX = 0, FrontY = 0;
    int SideX = 0, SideY = 0;
    int TopX = 0, TopY = 0;
};
// chassisLength and rearDistance are the edit texts (locale numbers, read with default 0; an
// empty rear distance keeps the default offset).
TPreviewGeometry ComputePreviewGeometry(int frontWidth, int frontHeight, int sideWidth, int zoom,
                                        int chassisType, const QString& chassisLength,
                                        const QString& rearDistance);
// A view-angle label text stepped by `step` degrees: 360 or more gives "0", below 0 gives 355.
QString StepViewAngle(const QString& label, int step);

constexpr int kZoomMin = -50;
constexpr int kZoomMax = 150;
constexpr int kMaxAxles = 99;

// The crane editor: every value of crane row `id` in controls; every change stores the whole row
// and marks the crane modified; three views preview carrier and superstructure.
class TFormCrane : public QWidget {
    Q_OBJECT
public:
    explicit TFormCrane(QWidget* owner = nullptr);
    ~TFormCrane() override;

    // The editor's MDI frame: title and system menu with its close button, no minimise or maximise
    // button (a minimised editor would leave an empty frame with Save and Close still on).
    static Qt::WindowFlags FrameFlags();

    bool LoadCrane(int id);
    void DataChanged();
    void RedrawViews(int highlight);
    void ApplyLanguage();
    // The preview's numbers for the controls as they stand.
    TPreviewGeometry PreviewGeometry() const;

    cKran* Kran = nullptr;
    bool Modified = false;
    bool Busy = false;
    int LoadSortColumn = 1;
    bool LoadSortAscending = true;
    int HookSortColumn = 1;
    bool HookSortAscending = true;
    int Zoom = 60;
    bool Filling = false;

    // Header.
    QFrame* Panel6 = nullptr;
    QComboBox* cboManufacturer = nullptr;
    QPushButton* btnManufacturerEdit = nullptr;
    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtSerialNo = nullptr;
    QComboBox* cboSourceType = nullptr;
    QLineEdit* edtSource = nullptr;
    QLineEdit* edtLoadCapacity = nullptr;
    QLineEdit* edtMaxMainBoomLength = nullptr;
    QLineEdit* edtUUID = nullptr;
    QPushButton* btnCreateNewUUID = nullptr;
    QLineEdit* edtDataVersion = nullptr;
    QLabel* lblKranID = nullptr;

    // Pages.
    QTabWidget* pgKrandaten = nullptr;
    QWidget* TabSheetView = nullptr;
    QWidget* TabSheetMeasurements = nullptr;
    QWidget* TabSheetCraneLoadData = nullptr;
    QWidget* TabSheetHook = nullptr;
    QComboBox* cboCraneType = nullptr;
    QComboBox* cboChassisType = nullptr;
    QComboBox* cboSuperstructureType = nullptr;
    QComboBox* cboOutriggerBaseType = nullptr;

    // Measurements page.
    QLabel* lblAngleChassis = nullptr;
    TSpinButton* SpinChassis = nullptr;
    QLabel* lblAngleSuperstructure = nullptr;
    TSpinButton* SpinSuperstructure = nullptr;
    TPanel* pnlChassisColor = nullptr;
    TPanel* pnlSuperstructureColor = nullptr;
    QLineEdit* edtRotationCenterFromBack = nullptr;
    QLineEdit* edtHeightBoomSlewingPoint = nullptr;
    QLineEdit* edtRotationCenterToBoomSlewingPoint = nullptr;
    QTabWidget* pcAbmessungen = nullptr;
    QWidget* tsChassis = nullptr;
    QWidget* tsSuperstructure = nullptr;
    QWidget* tsOutrigger = nullptr;
    QWidget* tsBoom = nullptr;
    TKranView* kvFrontView = nullptr;
    TKranView* kvSideView = nullptr;
    TKranView* kvTopView = nullptr;

    // Chassis, wheels, outrigger base list.
    QStackedWidget* nbChassis = nullptr;
    QStackedWidget* nbWheel = nullptr;
    QLineEdit* edtAxles = nullptr;
    QTableWidget* stgAxles = nullptr;
    QLineEdit* edtWheelWidth = nullptr;
    QCheckBox* chkChainUseOutriggerbase = nullptr;
    QLineEdit* edtChainBetween = nullptr;
    QLabel* Label60 = nullptr;
    QFrame* Bevel24 = nullptr;
    QFrame* Bevel25 = nullptr;
    QWidget* pnlOutriggerLength = nullptr;
    QLineEdit* edtOutriggerBase = nullptr;
    QPushButton* btnEditOutriggerbase = nullptr;

    // Superstructure.
    QStackedWidget* nbSuperstructure = nullptr;
    QTabWidget* pgSuperstructureSet = nullptr;
    QComboBox* cboBuildingSetBaseStyle = nullptr;
    QWidget* pnlBasePos = nullptr;
    QStackedWidget* nbBuildingSetBase = nullptr;
    QComboBox* cboBuildingSetCabStyle = nullptr;
    QComboBox* cboCapTemplate = nullptr;
    QToolButton* sbUseCabTemplate = nullptr;
    QWidget* pnlCapPos = nullptr;
    QStackedWidget* nbBuildingSetCab = nullptr;
    QComboBox* cboSuspensionStyle = nullptr;
    QWidget* pnlSuspensionPos = nullptr;
    QStackedWidget* nbBuildingSetSuspension = nullptr;
    QTreeWidget* lvCounterweight = nullptr;
    QToolButton* tbCounterweightNew = nullptr;
    QToolButton* tbCounterweightEdit = nullptr;
    QToolButton* tbCounterweightDelete = nullptr;
    QToolButton* tbCounterweightCopy = nullptr;

    // Outrigger pages.
    QStackedWidget* nbOutrigger = nullptr;
    QLabel* imgSternabstuetzung = nullptr;
    QLabel* imgOutrigger3 = nullptr;

    // Boom.
    QTabWidget* pgcBoom = nullptr;
    QWidget* tsCommon = nullptr;
    QWidget* tsAddOn = nullptr;
    QWidget* tsLuffingJib = nullptr;
    QWidget* tsSelferrectionMobileCrane = nullptr;
    QWidget* tsLatticeCrane = nullptr;
    QWidget* tsSuspendCounterweight = nullptr;
    QComboBox* cbbLuffingJibType = nullptr;
    QStackedWidget* nbLuffingJib = nullptr;
    QComboBox* cbbSelferectingMobileCranes = nullptr;
    QStackedWidget* nbcbbSelferectingMobileCranes = nullptr;
    QTreeWidget* lvLatticeCrane = nullptr;
    QPushButton* btnLCNew = nullptr;
    QPushButton* btnLCEdit = nullptr;
    QPushButton* btnLCDelete = nullptr;
    QPushButton* btnLCCopy = nullptr;
    QTreeWidget* lvSuspendCounterweight = nullptr;
    QPushButton* btnSCWNew = nullptr;
    QPushButton* btnSCWEdit = nullptr;
    QPushButton* btnSCWDelete = nullptr;
    QPushButton* btnSCWCopy = nullptr;

    // Load charts and hook blocks.
    QTreeWidget* lvLoad = nullptr;
    QToolButton* tbNewLoadData = nullptr;
    QToolButton* tbEditLoadData = nullptr;
    QToolButton* tbDeleteLoadData = nullptr;
    QTreeWidget* lvHook = nullptr;
    QToolButton* tbNewHook = nullptr;
    QToolButton* tbEditHook = nullptr;
    QToolButton* tbDeleteHook = nullptr;

public slots:
    void cboChassisTypeChange(QObject* sender);
    void cboBuildingSetCabStyleChange(QObject* sender);
    void cbbLuffingJibTypeChange(QObject* sender);
    void cbbSelferectingMobileCranesChange(QObject* sender);
    void pnlChassisColorClick(QObject* sender);
    void edt0ChassisLengthChange();
    void cboManufacturerChange();
    // Key-press steps: the typed character by reference, QChar(0) drops it.
    void edtLoadCapacityKeyPress(QObject* sender, QChar& key);
    void edtAxlesKeyPress(QObject* sender, QChar& key);
    void edtDataVersionKeyPress(QObject* sender, QChar& key);
    void edtRotationCenterFromBackKeyUp(QObject* sender);
    void edtRotationCenterFromBackEnter(QObject* sender);
    void stgAxlesEnter();
    void stgAxlesGetEditText();
    void edtAxlesChange();
    void kvFrontViewMouseWheel(int delta);
    void pgKrandatenChange(int index);
    void SpinChassisTopClick();
    void SpinChassisBottomClick();
    void SpinSuperstructureTopClick();
    void SpinSuperstructureBottomClick();
    void lblAngleChassisClick();
    void lblAngleSuperstructureClick();
    // Also when code sets the box, so that the gauge follows a crane being loaded.
    void chkChainUseOutriggerbaseClick();
    void btnCreateNewUUIDClick();
    void sbUseCabTemplateClick();
    void btnManufacturerEditClick();
    void btnEditOutriggerbaseClick();
    void lvLoadColumnClick(int column);
    // Order of two items of lvLoad by LoadSortColumn and LoadSortAscending: negative, zero or positive.
    int lvLoadCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const;
    void tbNewLoadDataClick();
    void tbEditLoadDataClick();
    void tbDeleteLoadDataClick();
    void lvHookColumnClick(int column);
    // Order of two items of lvHook by HookSortColumn and HookSortAscending: negative, zero or positive.
    int lvHookCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const;
    int lvCounterweightCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const;
    void tbNewHookClick();
    void tbEditHookClick();
    void tbDeleteHookClick();
    void tbCounterweightNewClick();
    void tbCounterweightEditClick();
    void tbCounterweightDeleteClick();
    void tbCounterweightCopyClick();
    void lvCounterweightClick();
    int lvSuspendCounterweightCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const;
    void btnSCWNewClick();
    void btnSCWEditClick();
    void btnSCWDeleteClick();
    void btnSCWCopyClick();
    void btnLCNewClick();
    void btnLCEditClick();
    void btnLCDeleteClick();
    void btnLCCopyClick();
    void FormShow();
    // The pickers' item drawing, on the combo's canvas.
    void cboCraneTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboSourceTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboChassisTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboOutriggerBaseTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboSuperstructureTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboBuildingSetBaseStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboBuildingSetCabStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void cboSuspensionStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected);
    void FillLoadList();
    void FillHookList();

signals:
    // Each redraw of the three views, with the highlight it drew.
    void ViewsRedrawn(int highlight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void WireEdits();
    void WireControls();
    void StoreUnlessFilling();
    void TurnView(QLabel* label, double& angle, int step);
    // An item list's command on the selected row's index (its caption), then the refill and store;
    // a beep without a selection. Delete asks its question first.
    void ItemCommand(QTreeWidget* list, const std::function<void(unsigned)>& command);
    void DeleteItemCommand(QTreeWidget* list, const char* question, const std::function<void(unsigned)>& command);
    // The item list (counterweights, suspended counterweights or lattices) refilled from its part,
    // and the crane stored.
    void ItemsChanged(QTreeWidget* list);
    bool shown_ = false;
};
