#pragma once

#include <QString>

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

    int Id = -1;        // kranlast id; -1 none
    QString HookHeight; // display form, below the boom's load point
};
