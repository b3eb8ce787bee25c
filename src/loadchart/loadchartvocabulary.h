#pragma once

#include <QString>

class QComboBox;
#include <QStringList>
class cKranBoom;

// The codes a load chart row stores for its configuration, and the texts shown for them. Texts
// come from the current text table at each call, so a language switch shows at once.

// The boom type codes in offer order, as decimal texts.
void FillBoomTypeItems(QStringList& list);
void FillBoomTypeCombo(QComboBox* combo);
// An unknown code is shown as its number.
QString BoomTypeText(int code);

// The addition texts in offer order: the Y variants by rising angle, so position and code differ.
void FillBoomAdditionCombo(QComboBox* combo);
QString BoomAdditionText(int code);
// The mounting angle of the addition the planner chose; -1 for none or an unknown code.
double BoomAdditionAngle(const cKranBoom& boom);
// Between a stored addition code and its place in a combo filled above; -1 for none.
int BoomAdditionCodeAt(int position);
int BoomAdditionPosition(int code);

void FillOperatingModeCombo(QComboBox* combo);
// A mode outside the fixed codes (a lattice section's name) is stored and shown as its name.
QString OperatingModeText(const QString& code);
QString OperatingModeCode(const QString& text);

void FillWorkingRangeCombo(QComboBox* combo);
QString WorkingRangeText(int code);

void FillTippingLoadCombo(QComboBox* combo);

// The telescope states I to VII of a stored state text ("0;50;100;;;;"): at most seven, states
// beyond the seventh kept with it joined by ";" so that nothing is lost, a trailing empty state
// dropped.
QStringList TelescopeStates(const QString& stored);
