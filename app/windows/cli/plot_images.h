#pragma once
// The command line's plot images, drawn by a data table window that is never shown on a
// screen: the same picture the window's Save image as writes.

#include <logic/elements/module1.h>
#include <windows/cli/plot_command.h>

#include <QString>

namespace titrava {

// Writes through a data table window made on first use, with the chart library at
// `chartLibrary`; needs a QApplication.
PlotImageWriter offscreenPlotImages(Module1& m, const QString& programDir,
                                    const QString& chartLibrary);

}  // namespace titrava
