#include <titrava/windows/services.h>

#include <QMessageBox>
#include <QProcess>

namespace titrava {

void QtMessageBoxes::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DetachedLauncher::start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

}  // namespace titrava
