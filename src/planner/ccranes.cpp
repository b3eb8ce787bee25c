/*
 * Holds the cranes placed on the planner's plan and routes the cascade's choices to the selected
 * one. Each cCranePosition owns its own cKran, created with the position and deleted with it. A
 * position keeps its counterweight, working area, outrigger and tipping choices as text, and
 * passes the numeric ones on to the crane's parts. cCranes owns the positions and keeps the
 * selected index. After each selection it pushes the stored configuration back into the owner
 * form's combos and labels. Draw paints every visible crane, either from above or as an elevation
 * ordered by depth.
 */
#include "planner/ccranes.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/unit_messagebox.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "crane/ckran.h"
#include "planner/cdraw.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

// Each position allocates its own crane record. Copying is deleted, so the destructor is the one
// place that frees it.
cCranePosition::cCranePosition() : Kran(new cKran) {}

cCranePosition::~cCranePosition() { delete Kran; }

void cCranePosition::SetCounterweight(const QString& text)
{
    Counterweight = text;
    // The text is kept as chosen. The superstructure gets its number, or 0 when the text doesn't
    // parse.
    Kran->Superstructure->SelectedWeight = StrToFloatDef(text, 0);
}

void cCranePosition::SetCentralCounterweight(const QString& text) { CentralCounterweight = text; }

void cCranePosition::SetSuspendCounterweight(const QString& text)
{
    SuspendCounterweight = text;
    Kran->Boom->SelectedSuspendCounterweight = StrToFloatDef(text, 0);
}

void cCranePosition::SetWorkingArea(const QString& text) { WorkingArea = text; }

void cCranePosition::SetOutriggerBase(const QString& text)
{
    OutriggerBase = text;
    const double v = StrToFloatDef(text, 0);
    // Negative spreads collapse to -1 and unparsable text to 0: "-2.5" gives -1 and "6.2" gives
    // 6.2. The outrigger base and the wheel chain preview the same spread.
    const double spread = v < 0 ? -1.0 : v;
    Kran->Outriggerbase->PreviewSpread = spread;
    Kran->WheelChain->PreviewSpread = spread;
}

void cCranePosition::SetTippingLoad(const QString& text) { TippingLoad = text; }

// Orders by depth alone; Draw's stable sort keeps list order among equal depths.
bool SortPositionLess(const TSortPosition& a, const TSortPosition& b) { return a.Depth < b.Depth; }

cCranes::~cCranes()
{
    // The positions are raw pointers owned by this list.
    for (cCranePosition* position : Positions)
        delete position;
}

// A form of any other type gives nullptr, after which UpdateLabels and Draw do nothing.
void cCranes::SetOwner(QObject* owner) { Owner = qobject_cast<TFormPlaner*>(owner); }

void cCranes::AddPosition(int craneId)
{
    // The position is pushed first so that its index, the last one, is valid for SetCrane. If the
    // crane fails to load, the position stays in the list unselected.
    Positions.push_back(new cCranePosition);
    SetCrane(int(Positions.size()) - 1, craneId);
}

void cCranes::SetCrane(int index, int craneId)
{
    // Out-of-range indices are ignored without a message.
    if (Positions.empty() || index < 0 || index >= int(Positions.size()))
        return;
    // A failed load shows an error naming the id and keeps the previous selection.
    if (!Positions[index]->Kran->LoadCrane(craneId)) {
        ShowErrorMessageArg(LangText("msg.KranNotExists"), QString::number(craneId));
        return;
    }
    Select(index);
}

void cCranes::Select(int index)
{
    if (Positions.empty() || index < 0 || index >= int(Positions.size()))
        return;
    // All flags are cleared first, so at most one position is marked selected, matching Selected.
    for (cCranePosition* position : Positions)
        position->Selected = false;
    Positions[index]->Selected = true;
    Selected = index;
    UpdateLabels();
}

cCranePosition* cCranes::SelectedPosition() const
{
    // Any index outside the list, including the initial -1, yields nullptr, which every getter and
    // forwarder below checks.
    return Selected >= 0 && Selected < int(Positions.size()) ? Positions[Selected] : nullptr;
}

cKran* cCranes::SelectedKran() const
{
    const cCranePosition* position = SelectedPosition();
    return position ? position->Kran : nullptr;
}

int cCranes::CraneId() const
{
    const cKran* kran = SelectedKran();
    return kran ? kran->Id : -1;
}

namespace {

// The stored text becomes one more item, which is then chosen.
void AddAndSelect(QComboBox* combo, const QString& text)
{
    const QSignalBlocker blocker(combo);
    // The text is added even when the combo already lists it.
    combo->addItem(text);
    SelectComboText(combo, text);
}

} // namespace

void cCranes::UpdateLabels()
{
    TFormPlaner* form = Owner;
    const cCranePosition* position = SelectedPosition();
    // Without a form or a selected position there is nothing to show.
    if (!form || !position)
        return;
    try {
        const cKran* kran = position->Kran;
        const cKranBoom* boom = kran->Boom;
        form->lblCraneManufacturer->setText(kran->Hersteller);
        form->lblCraneTitle->setText(kran->Bezeichnung);
        // The registration label is always emptied.
        form->lblCraneRegistrationNumber->setText(QString());
        form->lblChassisAngle->setText(FormatFloat("0.0##", kran->Chassis->Angle));
        form->lblSuperstructureAngle->setText(FormatFloat("0.0##", kran->Superstructure->SlewAngle));
        {
            // The box is set without signals, so mirroring the stored auto-telescope flag sets
            // nothing else off.
            const QSignalBlocker blocker(form->cbAutoTelescop);
            form->cbAutoTelescop->setChecked(boom->AutoTelescope);
        }
        AddAndSelect(form->cboBoomLength, boom->BoomLength);
        AddAndSelect(form->cboTelescope, boom->TelescopeState);
        AddAndSelect(form->cbBoomType, QString::number(boom->BoomType));
        AddAndSelect(form->cbAddOn, boom->BoomAddition);
        AddAndSelect(form->cboOperationMode, boom->OperatingMode);
        AddAndSelect(form->cbCounterweight, position->Counterweight);
        AddAndSelect(form->cbCentralCounterweight, position->CentralCounterweight);
        AddAndSelect(form->cbSuspendCounterweight, position->SuspendCounterweight);
        AddAndSelect(form->cboWorkingArea, position->WorkingArea);
        AddAndSelect(form->cboOutriggerBase, position->OutriggerBase);
        AddAndSelect(form->cboTippingLoad, position->TippingLoad);
        // Only the combos on the boom type's own page get values, the same fields that its page
        // levels store.
        switch (boom->BoomType) {
        case 10: case 11: case 12: case 15: case 21:
            AddAndSelect(form->cbMainBoomLengthExtension, boom->MainBoomLength);
            AddAndSelect(form->cbBoomExtensionAngle, boom->JibAngle);
            break;
        case 20:
            AddAndSelect(form->cbHydMainBoomLength, boom->MainBoomLength);
            AddAndSelect(form->cbMainBoomExtensionLength, boom->ExtensionLength);
            AddAndSelect(form->cbHyraulicJibAngle, boom->JibAngle);
            break;
        case 30: case 31:
            AddAndSelect(form->cbStarrHALaenge, boom->MainBoomLength);
            AddAndSelect(form->cbStarrHAVerlaengerung, boom->ExtensionLength);
            AddAndSelect(form->cbStarrAbgewinkelt, boom->JibAngle);
            break;
        case 40:
            AddAndSelect(form->cbWippHALaenge, boom->MainBoomLength);
            AddAndSelect(form->cbWippHAVerlaengerung, boom->ExtensionLength);
            AddAndSelect(form->cbWippHAWinkel, boom->MainBoomAngle);
            AddAndSelect(form->cbWippWippeWinkel, boom->JibAngle);
            break;
        case 50:
            AddAndSelect(form->cbSpitzlaenge, boom->JibLength);
            AddAndSelect(form->cbMontagewinkel, boom->JibAngle);
            break;
        case 60:
            AddAndSelect(form->cboMobilbaukranAuslegerUK, boom->MinBoomBottom);
            AddAndSelect(form->cboMobilbaukranWinkel, boom->JibAngle);
            form->pnlSelfErectingMobilCraneRopePosition->setText(FormatFloat("0.00", boom->RopePosition));
            break;
        default:
            break;
        }
    } catch (...) {
        // Labels are a courtesy: a failure leaves the rest as it was.
    }
}

void cCranes::Draw(cDraw* draw, TCanvas* canvas, int viewType, double viewAngle)
{
    if (!Owner || !draw || !canvas)
        return;
    // View type 1 draws every visible crane from above at its x and z. Any other type is an
    // elevation.
    if (viewType == 1) {
        for (cCranePosition* position : Positions)
            if (position->Visible)
                position->Kran->DrawTop(canvas, draw->Scale, draw->WorldToScreenX(position->Location.x),
                                        draw->WorldToScreenZ(position->Location.z), -1, viewAngle);
        return;
    }
    // Each visible crane's ground position is turned by the view angle. X = c*x + s*z is its place
    // across the view, and Depth = c*z - s*x is its distance into it. At 0 degrees X is x and
    // Depth is z; at 90, X is z and Depth is -x.
    const double c = CosDeg(viewAngle);
    const double s = SinDeg(viewAngle);
    std::vector<TSortPosition> order;
    for (int i = 0; i < int(Positions.size()); ++i) {
        if (!Positions[i]->Visible)
            continue;
        const cVector3D& at = Positions[i]->Location;
        order.push_back({i, c * at.x + s * at.z, c * at.z - s * at.x});
    }
    // Cranes are painted in ascending depth, so a crane drawn later covers an earlier one where
    // they overlap; stable_sort keeps list order for equal depths.
    std::stable_sort(order.begin(), order.end(), SortPositionLess);
    for (const TSortPosition& entry : order) {
        cCranePosition* position = Positions[entry.Index];
        position->Kran->DrawSide(canvas, draw->Scale, draw->WorldToScreenX(entry.X),
                                 draw->WorldToScreenY(position->Location.y), -1, viewAngle);
    }
}

// Forwarders: the cascade's choices go into the selected crane only.
#define PLANNER_POSITION_FORWARD(name)                                                                                 \
    void cCranes::name(const QString& text)                                                                            \
    {                                                                                                                  \
        if (cCranePosition* position = SelectedPosition())                                                             \
            position->name(text);                                                                                      \
    }
// Counterweights, working area, outrigger base and tipping load belong to the position. The boom
// forwarders below go to the selected crane's boom.
PLANNER_POSITION_FORWARD(SetCounterweight)
PLANNER_POSITION_FORWARD(SetCentralCounterweight)
PLANNER_POSITION_FORWARD(SetSuspendCounterweight)
PLANNER_POSITION_FORWARD(SetWorkingArea)
PLANNER_POSITION_FORWARD(SetOutriggerBase)
PLANNER_POSITION_FORWARD(SetTippingLoad)
#undef PLANNER_POSITION_FORWARD

#define PLANNER_BOOM_FORWARD(name)                                                                                     \
    void cCranes::name(const QString& text)                                                                            \
    {                                                                                                                  \
        if (cKran* kran = SelectedKran())                                                                              \
            kran->Boom->name(text);                                                                                    \
    }
PLANNER_BOOM_FORWARD(SetAddOn)
PLANNER_BOOM_FORWARD(SetOperationMode)
PLANNER_BOOM_FORWARD(SetMainBoomLength)
PLANNER_BOOM_FORWARD(SetExtensionLength)
PLANNER_BOOM_FORWARD(SetJibAngle)
PLANNER_BOOM_FORWARD(SetBoomAngle)
PLANNER_BOOM_FORWARD(SetJibLength)
PLANNER_BOOM_FORWARD(SetTelescopeState)
PLANNER_BOOM_FORWARD(SetBoomLowerEdge)
PLANNER_BOOM_FORWARD(SetBoomLength)
#undef PLANNER_BOOM_FORWARD

QString cCranes::LoadUnit() const
{
    // Each getter gives an empty text, or 0, when no crane is selected.
    const cKran* kran = SelectedKran();
    return kran ? kran->Load->LoadUnit() : QString();
}

QString cCranes::MainBoomLength() const
{
    const cKran* kran = SelectedKran();
    return kran ? kran->Boom->MainBoomLength : QString();
}

QString cCranes::JibLength() const
{
    const cKran* kran = SelectedKran();
    return kran ? kran->Boom->JibLength : QString();
}

double cCranes::BoomAngleValue() const
{
    const cKran* kran = SelectedKran();
    // An angle text that doesn't parse also gives 0, the same as having no crane.
    return kran ? StrToFloatDef(kran->Boom->MainBoomAngle, 0) : 0;
}

double cCranes::JibAngleValue() const
{
    const cKran* kran = SelectedKran();
    return kran ? StrToFloatDef(kran->Boom->JibAngle, 0) : 0;
}
