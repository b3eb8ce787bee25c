#include "planner/cdraw.h"

#include "app/myutils.h"
#include "controls/tcanvas.h"

#include <cmath>
#include <limits>

namespace {

int Truncated(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= double(std::numeric_limits<int>::max()))
        return 0;
    return int(value);
}

} // namespace

int cDraw::WorldToScreenX(double x) const { return Truncated(x * Scale); }
int cDraw::WorldToScreenY(double y) const { return Truncated(Negate(y) * Scale); }
int cDraw::WorldToScreenZ(double z) const { return Truncated(z * Scale); }

int cDraw::LabelHeight(TCanvas* canvas)
{
    canvas->Font.Name = QStringLiteral("Arial");
    canvas->Font.Size = 7;
    return int(canvas->TextHeight(QStringLiteral("WWW")) * 1.3);
}
