#pragma once

#include "boom/ckranhook.h"
#include "geometry/cvector3d.h"

#include <QString>

#include <memory>

class TCanvas;

// The load case of one crane, owned by cKran: the load chart in use and the hook height.
class cKranLoad {
public:
    cKranLoad() = default;
    cKranLoad(const cKranLoad&) = delete;
    cKranLoad& operator=(const cKranLoad&) = delete;

    // The unit of the chosen chart's outrigger pressures: "" without a chart, "kN" when the chart
    // names none.
    QString LoadUnit() const;
    void SetHookHeight(double value);
    // The rope and the hook block below the load point, turned by the boom's angle, in the
    // elevation; the plan draws nothing. Both raise a hook height below the minimum first. The pen
    // ends 1 wide.
    void Draw(TCanvas* canvas, double scale, double x0, double y0, const cVector3D& loadPoint, double boomAngle,
              double viewAngle, double unused, bool plan);

    int Id = -1;        // kranlast id; -1 none
    QString HookHeight; // display form, below the boom's load point
    // The hook block, for the load case's whole life; the editor's hook commands go through it.
    const std::unique_ptr<cKranHook> Hook = std::make_unique<cKranHook>();
};
