#include <titrava/windows/services.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

namespace titrava {

void QtMessageBoxes::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString QtSaveFileChooser::choose(QWidget* parent, const QString& title, const QString& suggested,
                                  const QStringList& filters, QString* chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, title, suggested,
                                        filters.join(QStringLiteral(";;")), chosenFilter);
}

bool DetachedLauncher::start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

}  // namespace titrava
