#include "planner/ccranes.h"

#include "app/myutils.h"
#include "boom/ckranboom.h"
#include "crane/ckran.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <stdexcept>

namespace {

// A limit that is no finite number (a zero denominator, an inverse sine or cosine out of range)
// ends the step: the angle is then not held, rather than held at NaN.
double Limit(double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("boom angle limit out of reach");
    return value;
}

// A zero denominator ends the step, as an impossible inverse sine or cosine does.
double Div(double numerator, double denominator)
{
    if (denominator == 0)
        throw std::domain_error("division by zero in a boom angle limit");
    return Limit(numerator / denominator);
}

double Number(const QString& text) { return StrToFloatDef(text, 0); }

double ComboNumber(const QComboBox* combo) { return Number(combo->currentText()); }

// Upper test first, both strict; the lower one leaves the angle 0.1 below its limit.
template <typename Read, typename Write>
void HoldAngle(Read read, Write write, double lo, double hi)
{
    if (read() > hi)
        write(hi - 0.1);
    if (read() < lo)
        write(lo - 0.1);
}

// The boom angle at which the head, at distance d from the pivot and raised by the offset angle,
// stands at the horizontal distance a from the pivot.
double HighestBoomAngle(double d, double a, double offsetAngle)
{
    return Limit(ArcSinDeg(Div(SafeSqrt(d * d - a * a), d))) + Limit(offsetAngle);
}

} // namespace

void cCranes::UpdateInfoPanel()
{
    TFormPlaner* form = Owner;
    cKran* kran = SelectedKran();
    if (!form || !kran)
        return;
    const QList<QLabel*> infoLabels{form->lblInfoMainBoomLength, form->lblInfoMainBoomAngle,
                                    form->lblInfoMainBoomExtensionLength, form->lblInfoRadius,
                                    form->lblInfoRadiusHeight, form->lblInfoExtensionLength,
                                    form->lblInfoExtensionAngle, form->lblInfoTelescope,
                                    form->lblInfoLoadMax, form->lblInfoPressure};
    if (form->cboBoomLength->currentIndex() < 0 || form->cboRadius->currentIndex() < 0) {
        for (QLabel* label : infoLabels)
            label->setText(QStringLiteral("-.-"));
        return;
    }
    cKranBoom* boom = kran->Boom;
    const double r0 = Number(form->cboRadius->itemText(0));
    const double rn = Number(form->cboRadius->itemText(form->cboRadius->count() - 1));
    const double p = boom->Pivot.x;
    auto boomAngle = [this] { return BoomAngleValue(); };
    auto setBoomAngle = [boom](double v) { boom->SetBoomAngleValue(v); };
    auto jibAngle = [this] { return JibAngleValue(); };
    auto setJibAngle = [boom](double v) { boom->SetJibAngleValue(v); };
    auto extension = [boom](double x) {
        if (x == -1)
            boom->SetExtensionLength(QString());
        else
            boom->SetExtensionLengthValue(x);
    };
    auto angledAfter = [form, boom] {
        const QString text = form->edtAngledAfter->text();
        boom->AngledAfter = text.isEmpty() ? 0 : Number(text);
        return boom->AngledAfter;
    };
    // An extension or a short jib of that length on the main boom's head, angled down by angle: the
    // boom angle is held below the one at which that piece's head stands at the smallest radius.
    auto holdPieceOnHead = [&](double mainBoom, double angle, double length) {
        boom->SetMainBoomLengthValue(mainBoom);
        boom->SetJibAngleValue(angle);
        boom->SetJibLengthValue(length);
        const double s = SinDeg(angle) * length;
        const double c = CosDeg(angle) * length;
        const double d = SafeSqrt((c + mainBoom) * (c + mainBoom) + s * s);
        HoldAngle(boomAngle, setBoomAngle, 0, HighestBoomAngle(d, r0 + p, ArcTanDeg(Div(s, c + mainBoom))));
    };
    try {
        switch (boom->BoomType) {
        case 0: {
            const double l = ComboNumber(form->cboBoomLength);
            boom->SetMainBoomLengthValue(l);
            const double a = r0 + p;
            const double hi = Limit(ArcTanDeg(Div(SafeSqrt(l * l - a * a), a)));
            HoldAngle(boomAngle, setBoomAngle, 0, hi);
            break;
        }
        case 10: case 11: case 12: case 15: case 21:
            holdPieceOnHead(ComboNumber(form->cbMainBoomLengthExtension), ComboNumber(form->cbBoomExtensionAngle),
                            ComboNumber(form->cboBoomLength));
            break;
        case 20: case 30: case 31: {
            const bool hydraulic = boom->BoomType == 20;
            const double m = ComboNumber(hydraulic ? form->cbHydMainBoomLength : form->cbStarrHALaenge);
            const double x = ComboNumber(hydraulic ? form->cbMainBoomExtensionLength : form->cbStarrHAVerlaengerung);
            const double angle = ComboNumber(hydraulic ? form->cboHydrauKlappWinkel : form->cbStarrAbgewinkelt);
            const double j = ComboNumber(form->cboBoomLength);
            boom->SetMainBoomLengthValue(m);
            boom->SetJibAngleValue(angle);
            boom->SetJibLengthValue(j);
            extension(x);
            const double d = angledAfter();
            const double s = SinDeg(angle) * (j - d);
            const double c = CosDeg(angle) * (j - d);
            const double e = c + m + x + d;
            const double reach = SafeSqrt(e * e + s * s);
            HoldAngle(boomAngle, setBoomAngle, 0, HighestBoomAngle(reach, r0 + p, ArcTanDeg(Div(s, e))));
            break;
        }
        case 40: {
            const double m = ComboNumber(form->cbWippHALaenge);
            const double x = ComboNumber(form->cbWippHAVerlaengerung);
            const double j = ComboNumber(form->cboBoomLength);
            boom->SetMainBoomLengthValue(m);
            boom->SetBoomAngleValue(ComboNumber(form->cbWippHAWinkel));
            boom->SetJibLengthValue(j);
            extension(x);
            const double d = angledAfter();
            const double h = CosDeg(BoomAngleValue()) * (m + x) - p;
            if (std::trunc(d) == 0) {
                const double hi = Limit(ArcCosDeg(Div(r0 - h, j)));
                const double lo = Limit(ArcCosDeg(Div(rn - h, j)));
                HoldAngle(jibAngle, setJibAngle, lo, hi);
            } else {
                const double w = ComboNumber(form->cbWippWippeWinkel);
                const double s = SinDeg(w) * (j - d);
                const double c = CosDeg(w) * (j - d);
                const double reach = SafeSqrt(s * s + (c + d) * (c + d));
                const double delta = ArcTanDeg(Div(s, c + d));
                // The inverse cosine keeps the sign of the radius left to the jib: with the main boom
                // head beyond the smallest radius an inverse sine would mirror the limit about 90°.
                const double hi = Limit(ArcCosDeg(Div(r0 - h, reach))) + delta;
                const double lo = Limit(ArcCosDeg(Div(rn - h, reach))) + delta;
                HoldAngle(jibAngle, setJibAngle, lo, hi);
                boom->SetLufferBendAngleValue(w);
            }
            break;
        }
        case 50:
            holdPieceOnHead(ComboNumber(form->cboBoomLength), ComboNumber(form->cbMontagewinkel),
                            ComboNumber(form->cbSpitzlaenge));
            break;
        case 60:
            boom->SetMainBoomLengthValue(ComboNumber(form->cboMobilbaukranAuslegerUK));
            boom->SetJibAngleValue(ComboNumber(form->cboMobilbaukranWinkel));
            boom->SetJibLength(form->cboBoomLength->currentText());
            boom->RopePosition = Number(form->pnlSelfErectingMobilCraneRopePosition->text());
            // The line model hangs the hook at the trolley's distance kept in the head's z.
            boom->BoomHead.z = boom->RopePosition;
            break;
        default:
            break;
        }
    } catch (...) {
        // What the step stored stays; the labels below still follow.
    }

    try {
        kran->BuildLines();
    } catch (...) {
        // The head point keeps what the line model reached.
    }
    form->lblInfoMainBoomLength->setText(boom->MainBoomLength);
    const bool twoLines = !boom->ExtensionLength.isEmpty();
    form->lblInfoMainBoomExtensionLength->setVisible(twoLines);
    form->lblVerlerM->setVisible(twoLines);
    if (twoLines)
        form->lblInfoMainBoomExtensionLength->setText(QStringLiteral("+") + boom->ExtensionLength);
    form->lblInfoMainBoomAngle->setText(boom->MainBoomAngle);
    form->lblInfoRadius->setText(FormatFloat("0.0#", boom->BoomHead.x));
    form->lblInfoRadiusHeight->setText(FormatFloat("0.0#", boom->BoomHead.y));
    form->lblInfoExtensionLength->setText(boom->JibLength);
    form->lblInfoExtensionAngle->setText(boom->JibAngle);
    form->lblInfoTelescope->setText(TelescopeStateCaption(form->cboTelescope));
}
