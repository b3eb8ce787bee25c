#pragma once

#include "planner/unit_planer.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Saves the planner window as a PNG into the folder PELVANO_SCREENSHOTS names; nothing without it.
inline void SavePlannerScreenshot(TFormPlaner& planer, const QString& name)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The labels' new widths are laid out by the event loop, as on the screen.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    planer.grab().save(QDir(folder).filePath(name));
}
