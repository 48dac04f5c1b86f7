#include <windows/cli/plot_images.h>

#include <logic/cli/command_options.h>
#include <windows/charts/chart_library.h>
#include <windows/charts/plot_picture.h>
#include <windows/classic/data_table_window.h>
#include <windows/common/text_bridge.h>

#include <QFileInfo>
#include <iostream>
#include <memory>

namespace titrava {
namespace {

// What the window needs beyond the element table; none of it is used without a user.
struct OffscreenServices {
    OffscreenServices(Module1& m, const QString& programDir) : massCalc(m), conventions(programDir)
    {}
    StartupSetting setting;
    StandardErrorMessages messages;
    DetachedLauncher launcher;
    KeyStore keys = KeyStore::standard();
    SysInfoSearch sysInfo;
    MolarMassCalculator massCalc;
    WorkingHistory working;
    ConventionChoice conventions;
    WindowZoom zoom;  // at 100 %: a picture does not follow the user's zoom
};

}  // namespace

PlotImageWriter offscreenPlotImages(Module1& m, const QString& programDir,
                                    const QString& chartLibrary)
{
    auto services = std::make_shared<OffscreenServices>(m, programDir);
    auto window = std::make_shared<std::unique_ptr<DataTableWindow>>();
    return [&m, programDir, chartLibrary, services,
            window](int n, const std::string& heading, ImageKind kind, const std::string& file) {
        // Without the chart library the image would hold axes and no plot: none is better.
        if (const ChartLibrary& library = ChartLibrary::at(chartLibrary); !library.loaded())
            return plainText(library.failure());
        if (!*window) {
            const WindowServices s{m,
                                   services->setting,
                                   services->messages,
                                   services->launcher,
                                   services->keys,
                                   services->sysInfo,
                                   programDir,
                                   services->massCalc,
                                   services->working,
                                   services->conventions,
                                   services->zoom};
            *window = std::make_unique<DataTableWindow>(s, chartLibrary);
            (*window)->load();
        }
        DataTableWindow& form = **window;
        form.showElementProperties(static_cast<std::int16_t>(n));
        form.plotHeading(qtText(heading));
        return writeImageFile(file, form.plotImage(kind));
    };
}

}  // namespace titrava
