#include <windows/common/services.h>

#include <logic/text/shown_text.h>
#include <windows/common/text_bridge.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <iostream>

namespace titrava {

void QtMessageBoxes::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void StandardErrorMessages::show(QWidget*, const QString&, const QString& text)
{
    // One line each, since a line break inside a message is shown escaped.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        printError(std::cerr, plainText(line));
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
