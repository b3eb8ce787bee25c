#pragma once

#include "geometry/cvector3d.h"

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QPainter;
class QRect;
class QWidget;
class TKranView;
class TSpinButton;
class TStringGrid;
class cPlaner;

// The lift planner window: shown modally and maximized by the main window's View command on a fresh
// planner each time. It reads the working database and never writes it.
class TFormPlaner : public QDialog {
    Q_OBJECT
public:
    explicit TFormPlaner(QWidget* owner = nullptr);
    ~TFormPlaner() override;

    void ApplyLanguage();
    void FormShow();
    void pnlPlanerResize();
    // The one redraw entry; does nothing while the planner is busy or no crane was loaded.
    void RedrawViews();

    // The configuration combos' shared handlers.
    void cbBoomTypeChange(QComboBox* sender);
    void cboBoomLengthChange();
    void cbAutoTelescopClick();
    // The cascade level a change of the configuration combo starts from; -1 for any other combo.
    int CascadeLevelOf(const QComboBox* combo) const;
    // The display text a configuration combo shows for one of its stored values.
    QString ComboDisplayText(const QComboBox* combo, const QString& s) const;

    // The text the closed configuration combo shows in its present width: its display text, cut
    // with "…" when it is wider; "" without a choice.
    QString ComboShownText(const QComboBox* combo) const;
    // The font of the chart table's two number rows at its foot.
    QFont TableFootFont() const;

    // The 26 configuration combos, in cascade order (cbBoomType first, cboTelescope last).
    QList<QComboBox*> ConfigurationCombos() const;
    // Height of a telescope state's line in the open list.
    int cboTelescopeMeasureItem(int index) const;

    // Spin buttons, the trolley, the angle resets and the arrow keys of the views.
    void JvSpinButtonMainBoomLengthTopClick();
    void JvSpinButtonMainBoomLengthBottomClick();
    void JvSpinButtonMainBoomAngleTopClick();
    void JvSpinButtonMainBoomAngleBottomClick();
    void JvSpinButtonExtensionLengthTopClick();
    void JvSpinButtonExtensionLengthBottomClick();
    void JvSpinButtonExtensionAngleTopClick();
    void JvSpinButtonExtensionAngleBottomClick();
    void JvSpinButtonLoadUpDownTopClick();
    void JvSpinButtonLoadUpDownBottomClick();
    enum TUDBtnType { btNext, btPrev };
    void JvUpDownLoadCatClick(TUDBtnType button);
    void JvSpinButtonChassisTopClick();
    void JvSpinButtonChassisBottomClick();
    void JvSpinButtonSuperstructureTopClick();
    void JvSpinButtonSuperstructureBottomClick();
    void imgChassisClick();
    void imgSuperstructureClick();
    void KranViewFrontKeyDown(TKranView* sender, int key, Qt::KeyboardModifiers shift);

    // Panning on the rulers, zoom, centre, the rotation view's direction, pages and the chart table.
    void KranViewFrontMouseDown(TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void KranViewFrontMouseMove(TKranView* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void KranViewFrontMouseUp(TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Returns whether the wheel was handled.
    bool KranViewFrontMouseWheel(TKranView* sender, Qt::KeyboardModifiers shift, int delta, QPoint pos);
    void KranViewFrontExit(TKranView* sender);
    void tbRasterverkleinernClick();
    void tbRastervergroessernClick();
    void tbZoomAllClick();
    void UpDownRotateClick(TUDBtnType button);
    void TrackBarRotatingChange();
    void pc3DHelpViewChange();
    void TabSheetRotateResize();
    void pgViewsChange();
    void ToolButtonViewTraglastClick();
    void ToolButtonViewStuetzkraftClick();
    // Draws the marks over a chart table cell after the grid's own drawing; returns whether it drew.
    bool sgTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);

    cPlaner* Planer = nullptr;
    TKranView* HotView = nullptr;
    QPoint DragStart;
    cVector3D DragPan;
    bool Dragging = false;
    double VisibleRange = 30.0; // half the width each view shows, in the crane's length unit
    // Whether the chart's working range lets the superstructure slew; the views page gives the
    // slewing button back only then.
    bool SlewingFree = true;
    int WheelTravel = 0; // wheel angle turned since the last zoom step, in eighths of a degree

    // Tool strip.
    QLabel* Panel14 = nullptr;
    QToolButton* tbRasterverkleinern = nullptr;
    QToolButton* tbRastervergroessern = nullptr;
    QToolButton* tbZoomAll = nullptr;

    // Control strip.
    QScrollArea* JvPageScroller2 = nullptr;
    QWidget* Panel40 = nullptr;
    QWidget* pnlMainBoom = nullptr;
    QLabel* Panel39 = nullptr;
    QLabel* lblInfoTelescope = nullptr;
    QLabel* imgMainBoomLength = nullptr;
    QLabel* lblInfoMainBoomLength = nullptr;
    QLabel* lblM3 = nullptr;
    QLabel* lblInfoMainBoomExtensionLength = nullptr;
    QLabel* lblVerlerM = nullptr;
    TSpinButton* JvSpinButtonMainBoomLength = nullptr;
    QLabel* imgMainBoomAngle = nullptr;
    QLabel* lblInfoMainBoomAngle = nullptr;
    QLabel* lblMainBoomAngleDegree = nullptr;
    TSpinButton* JvSpinButtonMainBoomAngle = nullptr;
    QWidget* pnlExtension = nullptr;
    QLabel* Panel42 = nullptr;
    QWidget* pnlKlappBewegen = nullptr;
    QLabel* imgExtensionLength = nullptr;
    QLabel* lblInfoExtensionLength = nullptr;
    QLabel* lblM2 = nullptr;
    TSpinButton* JvSpinButtonExtensionLength = nullptr;
    QLabel* imgExtensionAngle = nullptr;
    QLabel* lblInfoExtensionAngle = nullptr;
    QLabel* lblGrad1 = nullptr;
    TSpinButton* JvSpinButtonExtensionAngle = nullptr;
    QWidget* pnlAngels = nullptr;
    QLabel* Panel46 = nullptr;
    QLabel* Panel20 = nullptr;
    QLabel* imgChassis = nullptr;
    QLabel* lblChassisAngle = nullptr;
    TSpinButton* JvSpinButtonChassis = nullptr;
    QLabel* imgSuperstructure = nullptr;
    QLabel* lblSuperstructureAngle = nullptr;
    TSpinButton* JvSpinButtonSuperstructure = nullptr;
    QWidget* pnlLastfalls = nullptr;
    QLabel* Panel44 = nullptr;
    QLabel* imgLoadUpDown = nullptr;
    TSpinButton* JvSpinButtonLoadUpDown = nullptr;
    QWidget* pnlMobilkran = nullptr;
    QLabel* Image19 = nullptr;
    QToolButton* JvUpDownLoadCatPrevious = nullptr; // the horizontal up-down control's two halves
    QToolButton* JvUpDownLoadCatNext = nullptr;
    QWidget* JvUpDownLoadCat = nullptr;
    QLabel* pnlSelfErectingMobilCraneRopePosition = nullptr;

    // Info strip.
    QScrollArea* JvPageScroller1 = nullptr;
    QWidget* PanelInfo = nullptr;
    QWidget* pnlInfoBoom = nullptr;
    QLabel* imgBoomHeight = nullptr;
    QLabel* lblInfoRadiusHeight = nullptr;
    QLabel* lblM4 = nullptr;
    QLabel* imgRadius = nullptr;
    QLabel* lblInfoRadius = nullptr;
    QLabel* lblM5 = nullptr;
    QWidget* pnlInfoLoad = nullptr;
    QLabel* imgLoad = nullptr;
    QLabel* lblInfoLoadMax = nullptr;
    QLabel* lblTo2 = nullptr;
    QWidget* pnlInfoPressure = nullptr;
    QLabel* imgPressure = nullptr;
    QLabel* lblInfoPressure = nullptr;
    QLabel* lblPressureToken = nullptr;

    // View area.
    QWidget* pnlPlaner = nullptr;
    QTabWidget* pgViews = nullptr;
    QWidget* TabSheet3D = nullptr;
    TKranView* KranView3DFront = nullptr;
    TKranView* KranView3DFromLeft = nullptr;
    TKranView* KranView3DTop = nullptr;
    QTabWidget* pc3DHelpView = nullptr;
    QWidget* TabSheetHelpView = nullptr;
    QWidget* TabSheetRotate = nullptr;
    TKranView* KranViewRotate = nullptr;
    QWidget* PanelRotateTool = nullptr;
    QSlider* TrackBarRotating = nullptr;
    QSpinBox* UpDownRotate = nullptr;
    QWidget* TabSheetTraglasttabelle = nullptr;
    QToolButton* ToolButtonViewTraglast = nullptr;
    QToolButton* ToolButtonViewStuetzkraft = nullptr;
    TStringGrid* sgTable = nullptr;
    QLabel* lblWarningTabelle = nullptr;

    // Crane pane.
    QWidget* cpgCrane = nullptr;
    QGroupBox* cpCranedata = nullptr;
    QStackedWidget* NotebookMain = nullptr;
    QLabel* lblManufacturer = nullptr;
    QLabel* lblCraneManufacturer = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCraneTitle = nullptr;
    QLabel* lblRegistrationNo = nullptr;
    QLabel* lblCraneRegistrationNumber = nullptr;
    QLabel* lblBoomType = nullptr;
    QComboBox* cbBoomType = nullptr;
    QLabel* lblAddOn = nullptr;
    QComboBox* cbAddOn = nullptr;
    QLabel* lblOperationMode = nullptr;
    QComboBox* cboOperationMode = nullptr;
    QLabel* lblCounterWeight = nullptr;
    QComboBox* cbCounterweight = nullptr;
    QLabel* lblCentralCounterWeight = nullptr;
    QComboBox* cbCentralCounterweight = nullptr;
    QLabel* lblSuspendCounterWeight = nullptr;
    QComboBox* cbSuspendCounterweight = nullptr;
    QLabel* lblWorkingArea = nullptr;
    QComboBox* cboWorkingArea = nullptr;
    QLabel* lblOutriggerBase = nullptr;
    QComboBox* cboOutriggerBase = nullptr;
    QLabel* lblTippingLoad = nullptr;
    QComboBox* cboTippingLoad = nullptr;
    QWidget* pnlBoomTypes = nullptr;
    QStackedWidget* nbTypen = nullptr;
    QLabel* Panel7 = nullptr;
    QLabel* Panel9 = nullptr;
    QLabel* Panel10 = nullptr;
    QLabel* Panel11 = nullptr;
    QLabel* Panel13 = nullptr;
    QLabel* Panel12 = nullptr;
    QLabel* Panel73 = nullptr;
    QComboBox* cbMainBoomLengthExtension = nullptr;
    QComboBox* cbBoomExtensionAngle = nullptr;
    QComboBox* cbHydMainBoomLength = nullptr;
    QComboBox* cbMainBoomExtensionLength = nullptr;
    QComboBox* cbHyraulicJibAngle = nullptr;
    QComboBox* cboHydrauKlappWinkel = nullptr;
    QComboBox* cbStarrHALaenge = nullptr;
    QComboBox* cbStarrHAVerlaengerung = nullptr;
    QComboBox* cbStarrAbgewinkelt = nullptr;
    QComboBox* cbWippHALaenge = nullptr;
    QComboBox* cbWippHAVerlaengerung = nullptr;
    QComboBox* cbWippHAWinkel = nullptr;
    QComboBox* cbWippWippeWinkel = nullptr;
    QComboBox* cbSpitzlaenge = nullptr;
    QComboBox* cbMontagewinkel = nullptr;
    QComboBox* cboMobilbaukranWinkel = nullptr;
    QComboBox* cboMobilbaukranAuslegerUK = nullptr;
    QLabel* lblminHakenhoehe = nullptr;
    // Caption labels of the page combos.
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* stxtShortJib = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label52 = nullptr;
    QLabel* lblBoomLength = nullptr;
    QComboBox* cboBoomLength = nullptr;
    QComboBox* cboRadius = nullptr;
    QLabel* lblTelescope = nullptr;
    QComboBox* cboTelescope = nullptr;
    QCheckBox* cbAutoTelescop = nullptr;
    QLabel* lblAngledAfter = nullptr;
    QLineEdit* edtAngledAfter = nullptr;

protected:
    // Wiring of the handlers above to their controls, one per group of handlers.
    void ConnectControls();
    void ConnectNavigation();

    // A configuration combo's tooltip and open list after a change of its items or width.
    void FitComboTexts(QComboBox* combo);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
