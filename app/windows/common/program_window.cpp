#include <windows/common/program_window.h>

#include <QEvent>

namespace titrava {

ProgramWindow::ProgramWindow(const WindowServices& services, QWidget* owner, Qt::WindowFlags flags,
                             const char* name)
    : QWidget(owner, flags), services_(services)
{
    setObjectName(QLatin1String(name));
}

void ProgramWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    else if (event->type() == QEvent::PaletteChange)
        followPalette();
    QWidget::changeEvent(event);
}

void ProgramWindow::followPalette() {}

}  // namespace titrava
