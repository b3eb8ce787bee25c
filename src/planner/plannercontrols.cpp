#include "planner/unit_planer.h"

#include "app/beep.h"
#include "app/myutils.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckransuperstructure.h"
#include "controls/kranimage.h"
#include "controls/tspinbutton.h"
#include "crane/ckran.h"
#include "planner/ccranes.h"
#include "planner/commonchoices.h"
#include "planner/cplaner.h"
#include "planner/plannercombos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

// A picture that acts on a click: the left button pressed and released over it.
class TClickFilter : public QObject {
public:
    TClickFilter(QWidget* target, std::function<void()> click) : QObject(target), click_(std::move(click))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click =
                pressed_ && mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click)
                click_();
        }
        return false;
    }

private:
    std::function<void()> click_;
    bool pressed_ = false;
};

double Number(const QString& text)
{
    return StrToFloatDef(text, 0);
}

// The working range is read afresh on every click: the cascade may have changed it since.
int Code(const QComboBox* combo)
{
    return StrToIntDef(ComboStoredValue(combo), -1);
}

bool CanStepNext(const QComboBox* combo)
{
    return combo->currentIndex() < combo->count() - 1;
}
bool CanStepPrevious(const QComboBox* combo)
{
    return combo->currentIndex() > 0;
}

// Selected without the change signal: the caller runs the change handling once itself.
void StepBy(QComboBox* combo, int delta)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->currentIndex() + delta);
}

bool StepNext(QComboBox* combo)
{
    if (!CanStepNext(combo))
        return false;
    StepBy(combo, 1);
    return true;
}

bool StepPrevious(QComboBox* combo)
{
    if (!CanStepPrevious(combo))
        return false;
    StepBy(combo, -1);
    return true;
}

// Tries the combos in order, the next one only when the one before is at its end; the beep only
// when the last one cannot step either. Returns the combo stepped.
QComboBox* StepFirstOf(std::initializer_list<QComboBox*> combos, bool next)
{
    for (QComboBox* combo : combos)
        if (next ? StepNext(combo) : StepPrevious(combo))
            return combo;
    Beep();
    return nullptr;
}

// The main boom length of the chosen boom type; a two-piece boom steps its other piece when the
// first is at its end.
void StepMainBoomLength(TFormPlaner& w, bool longer)
{
    QComboBox* stepped = nullptr;
    switch (BoomTypeCode(w)) {
    case 0:
    case 50:
        if (StepFirstOf({w.cboBoomLength}, longer)) {
            w.cboBoomLengthChange();
            w.Planer->AutoTelescopePending = true;
            w.RedrawViews();
        }
        return;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21: stepped = StepFirstOf({w.cbMainBoomLengthExtension}, longer); break;
    case 20: stepped = StepFirstOf({w.cbHydMainBoomLength, w.cbMainBoomExtensionLength}, longer); break;
    case 30:
    case 31:
        // A jib is shortened at its extension first, the reverse of lengthening it.
        stepped = longer ? StepFirstOf({w.cbStarrHALaenge, w.cbStarrHAVerlaengerung}, true)
                         : StepFirstOf({w.cbStarrHAVerlaengerung, w.cbStarrHALaenge}, false);
        break;
    case 40: stepped = StepFirstOf({w.cbWippHALaenge, w.cbWippHAVerlaengerung}, longer); break;
    case 60: stepped = StepFirstOf({w.cboMobilbaukranAuslegerUK}, longer); break;
    default: return;
    }
    if (stepped) {
        w.Planer->AutoTelescopePending = true;
        w.cbBoomTypeChange(stepped);
    }
}

void StepMainBoomAngle(TFormPlaner& w, bool up)
{
    if (BoomTypeCode(w) == 40) {
        if (QComboBox* stepped = StepFirstOf({w.cbWippHAWinkel}, up)) {
            w.Planer->AutoTelescopePending = true;
            w.cbBoomTypeChange(stepped);
        }
        return;
    }
    if (cKran* kran = w.Planer->Cranes->SelectedKran())
        kran->Boom->SetBoomAngleValue(w.Planer->Cranes->BoomAngleValue() + (up ? 1.0 : -1.0));
    w.Planer->AutoTelescopePending = true;
    w.RedrawViews();
}

void StepExtensionLength(TFormPlaner& w, bool next)
{
    if (BoomTypeCode(w) == 50) {
        if (QComboBox* stepped = StepFirstOf({w.cbSpitzlaenge}, next))
            w.cbBoomTypeChange(stepped);
    } else if (StepFirstOf({w.cboBoomLength}, next)) {
        w.cboBoomLengthChange();
    }
    w.Planer->AutoTelescopePending = true;
    w.RedrawViews();
}

// Extension and jib angle: top raises the piece, which is the smaller angle down from the boom,
// except on a self-erecting crane whose list runs the other way.
void StepExtensionAngle(TFormPlaner& w, bool top)
{
    w.Planer->AutoTelescopePending = true;
    QComboBox* stepped = nullptr;
    switch (BoomTypeCode(w)) {
    case 10:
    case 11:
    case 12:
    case 15:
    case 21: stepped = StepFirstOf({w.cbBoomExtensionAngle}, !top); break;
    case 20:
        // The whole degree first, then the range beside it; either way the range's level refills the degrees.
        if (StepFirstOf({w.cboHydrauKlappWinkel, w.cbHyraulicJibAngle}, !top))
            stepped = w.cbHyraulicJibAngle;
        break;
    case 30:
    case 31: stepped = StepFirstOf({w.cbStarrAbgewinkelt}, !top); break;
    case 40:
        if (cKran* kran = w.Planer->Cranes->SelectedKran())
            kran->Boom->SetJibAngleValue(w.Planer->Cranes->JibAngleValue() + (top ? 1.0 : -1.0));
        w.RedrawViews();
        return;
    case 50: stepped = StepFirstOf({w.cbMontagewinkel}, !top); break;
    case 60: stepped = StepFirstOf({w.cboMobilbaukranWinkel}, top); break;
    default: return;
    }
    if (stepped)
        w.cbBoomTypeChange(stepped);
}

void StepHookHeight(TFormPlaner& w, double delta)
{
    if (cKran* kran = w.Planer->Cranes->SelectedKran())
        kran->Load->SetHookHeight(Number(kran->Load->HookHeight) + delta);
    w.RedrawViews();
}

// An angle caption one step on, round through 0.
void StepAngleCaption(QLabel* caption, bool rising, int step)
{
    caption->setText(FormatFloat("0.0", Number(caption->text()) + (rising ? step : -step)));
    if (rising && Number(caption->text()) >= 360)
        caption->setText(QStringLiteral("0"));
    else if (!rising && Number(caption->text()) < 0)
        caption->setText(FormatFloat("0.0", 360 - step));
}

void StepChassis(TFormPlaner& w, bool rising)
{
    QLabel* caption = w.lblChassisAngle;
    StepAngleCaption(caption, rising, 5);
    if (cKran* kran = w.Planer->Cranes->SelectedKran())
        kran->Chassis->Angle = Number(caption->text());
    w.RedrawViews();
}

// Slewing in steps of 2 degrees; the working range stops the superstructure at the border it was
// moving towards (0 points over the rear, 180 over the front).
void StepSlewing(TFormPlaner& w, bool rising)
{
    QLabel* caption = w.lblSuperstructureAngle;
    const int range = Code(w.cboWorkingArea);
    if (range == 3) {
        caption->setText(Number(caption->text()) == 0 ? QStringLiteral("180") : QStringLiteral("0"));
    } else {
        StepAngleCaption(caption, rising, 2);
        const double a = Number(caption->text());
        QString stop;
        if (range == 4 && a > 135 && a < 225)
            stop = rising ? QStringLiteral("135") : QStringLiteral("225");
        else if (range == 5 && (a < 135 || a > 225))
            stop = rising ? QStringLiteral("225") : QStringLiteral("135");
        else if (range == 6 && a > 90 && a < 270)
            stop = rising ? QStringLiteral("90") : QStringLiteral("270");
        if (!stop.isEmpty()) {
            caption->setText(stop);
            Beep();
        }
    }
    if (cKran* kran = w.Planer->Cranes->SelectedKran())
        kran->Superstructure->SlewAngle = Number(caption->text());
    w.RedrawViews();
}

// A picture's reset: the angle back to 0 unless it is there already or its spin button is off.
void ResetAngle(TFormPlaner& w, QLabel* caption, const QWidget* spin, const std::function<void(cKran&)>& reset)
{
    if (caption->text() == QLatin1String("0") || !spin->isEnabled())
        return;
    caption->setText(QStringLiteral("0"));
    if (cKran* kran = w.Planer->Cranes->SelectedKran())
        reset(*kran);
    w.RedrawViews();
}

} // namespace

void TFormPlaner::ConnectControls()
{
    const std::pair<TSpinButton*, std::pair<void (TFormPlaner::*)(), void (TFormPlaner::*)()>> spins[] = {
        {JvSpinButtonMainBoomLength,
         {&TFormPlaner::JvSpinButtonMainBoomLengthTopClick, &TFormPlaner::JvSpinButtonMainBoomLengthBottomClick}},
        {JvSpinButtonMainBoomAngle,
         {&TFormPlaner::JvSpinButtonMainBoomAngleTopClick, &TFormPlaner::JvSpinButtonMainBoomAngleBottomClick}},
        {JvSpinButtonExtensionLength,
         {&TFormPlaner::JvSpinButtonExtensionLengthTopClick, &TFormPlaner::JvSpinButtonExtensionLengthBottomClick}},
        {JvSpinButtonExtensionAngle,
         {&TFormPlaner::JvSpinButtonExtensionAngleTopClick, &TFormPlaner::JvSpinButtonExtensionAngleBottomClick}},
        {JvSpinButtonLoadUpDown,
         {&TFormPlaner::JvSpinButtonLoadUpDownTopClick, &TFormPlaner::JvSpinButtonLoadUpDownBottomClick}},
        {JvSpinButtonChassis,
         {&TFormPlaner::JvSpinButtonChassisTopClick, &TFormPlaner::JvSpinButtonChassisBottomClick}},
        {JvSpinButtonSuperstructure,
         {&TFormPlaner::JvSpinButtonSuperstructureTopClick, &TFormPlaner::JvSpinButtonSuperstructureBottomClick}},
    };
    for (const auto& [spin, halves] : spins) {
        connect(spin, &TSpinButton::topClick, this, halves.first);
        connect(spin, &TSpinButton::bottomClick, this, halves.second);
    }

    // Held down, the trolley keeps moving like the spin buttons.
    JvUpDownLoadCatPrevious->setAutoRepeat(true);
    JvUpDownLoadCatNext->setAutoRepeat(true);
    connect(JvUpDownLoadCatPrevious, &QToolButton::clicked, this, [this] { JvUpDownLoadCatClick(btPrev); });
    connect(JvUpDownLoadCatNext, &QToolButton::clicked, this, [this] { JvUpDownLoadCatClick(btNext); });

    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop, KranViewRotate})
        connect(view, &TKranView::keyDown, this, &TFormPlaner::KranViewFrontKeyDown);

    new TClickFilter(imgChassis, [this] { imgChassisClick(); });
    new TClickFilter(imgSuperstructure, [this] { imgSuperstructureClick(); });
}

int TFormPlaner::cboTelescopeMeasureItem(int index) const
{
    // One line of the state as the list shows it.
    return QFontMetrics(cboTelescope->font()).size(Qt::TextSingleLine, cboTelescope->itemText(index)).height();
}

// Main boom length: top = longer, bottom = shorter.
void TFormPlaner::JvSpinButtonMainBoomLengthTopClick()
{
    Planer->AutoTelescopePending = true;
    StepMainBoomLength(*this, true);
}

void TFormPlaner::JvSpinButtonMainBoomLengthBottomClick()
{
    StepMainBoomLength(*this, false);
}

// Main boom angle: a chart choice for the luffing jib, else a free degree that the info panel
// holds inside the chart's radii.
void TFormPlaner::JvSpinButtonMainBoomAngleTopClick() { StepMainBoomAngle(*this, true); }
void TFormPlaner::JvSpinButtonMainBoomAngleBottomClick() { StepMainBoomAngle(*this, false); }

// Extension length: the short jib's own list, else the chart's boom lengths.
void TFormPlaner::JvSpinButtonExtensionLengthTopClick() { StepExtensionLength(*this, true); }
void TFormPlaner::JvSpinButtonExtensionLengthBottomClick() { StepExtensionLength(*this, false); }

void TFormPlaner::JvSpinButtonExtensionAngleTopClick() { StepExtensionAngle(*this, true); }
void TFormPlaner::JvSpinButtonExtensionAngleBottomClick() { StepExtensionAngle(*this, false); }

// Hook height counts downwards from the load point: the bottom half lowers the hook.
void TFormPlaner::JvSpinButtonLoadUpDownTopClick() { StepHookHeight(*this, -0.5); }
void TFormPlaner::JvSpinButtonLoadUpDownBottomClick() { StepHookHeight(*this, 0.5); }

// The trolley stays between the smallest and the largest radius of the chosen column.
void TFormPlaner::JvUpDownLoadCatClick(TUDBtnType button)
{
    QLabel* rope = pnlSelfErectingMobilCraneRopePosition;
    const bool next = button == btNext;
    const double value = Number(rope->text()) + (next ? 0.5 : -0.5);
    rope->setText(FormatFloat("0.00", value));
    const QString end = cboRadius->itemText(next ? cboRadius->count() - 1 : 0);
    if (next ? Number(end) < value : Number(end) > value)
        rope->setText(end);
    Planer->AutoTelescopePending = true;
    RedrawViews();
}

// Carrier heading in steps of 5 degrees, turning over at a full circle.
void TFormPlaner::JvSpinButtonChassisTopClick() { StepChassis(*this, false); }
void TFormPlaner::JvSpinButtonChassisBottomClick() { StepChassis(*this, true); }

void TFormPlaner::JvSpinButtonSuperstructureTopClick() { StepSlewing(*this, false); }
void TFormPlaner::JvSpinButtonSuperstructureBottomClick() { StepSlewing(*this, true); }

void TFormPlaner::imgChassisClick()
{
    ResetAngle(*this, lblChassisAngle, JvSpinButtonChassis, [](cKran& kran) { kran.Chassis->Angle = 0; });
}

void TFormPlaner::imgSuperstructureClick()
{
    ResetAngle(*this, lblSuperstructureAngle, JvSpinButtonSuperstructure,
               [](cKran& kran) { kran.Superstructure->SlewAngle = 0; });
}

// Arrows alone move the main boom, with Shift the extension, with Ctrl the load and the slewing.
void TFormPlaner::KranViewFrontKeyDown(TKranView*, int key, Qt::KeyboardModifiers shift)
{
    const bool withShift = shift.testFlag(Qt::ShiftModifier);
    const bool withCtrl = shift.testFlag(Qt::ControlModifier);
    try {
        // Up and Left are the spin buttons' top halves, Down and Right their bottom halves.
        const bool top = key == Qt::Key_Up || key == Qt::Key_Left;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (withShift) {
                if (JvSpinButtonExtensionLength->isEnabled())
                    StepExtensionLength(*this, top);
            } else if (withCtrl) {
                if (JvSpinButtonLoadUpDown->isEnabled())
                    StepHookHeight(*this, top ? -0.5 : 0.5);
            } else if (top) {
                JvSpinButtonMainBoomLengthTopClick();
            } else {
                JvSpinButtonMainBoomLengthBottomClick();
            }
        } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
            if (withShift) {
                if (JvSpinButtonExtensionAngle->isEnabled())
                    StepExtensionAngle(*this, top);
            } else if (withCtrl) {
                if (Code(cboWorkingArea) != 1 && JvSpinButtonSuperstructure->isEnabled())
                    StepSlewing(*this, !top);
            } else if (BoomTypeCode(*this) == 60) {
                JvUpDownLoadCatClick(top ? btPrev : btNext);
            } else {
                StepMainBoomAngle(*this, top);
            }
        }
    } catch (...) {
        // A failed step leaves what it reached; the panels below still show it.
    }
    // Each step is shown at once, also while the key repeats.
    for (QWidget* panel :
         {pnlInfoBoom, pnlInfoLoad, pnlInfoPressure, pnlLastfalls, pnlMainBoom, pnlExtension, pnlAngels})
        panel->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
