#include <windows/common/export_folder.h>

#include <logic/files/atomic_file.h>
#include <windows/common/program_title.h>
#include <windows/common/services.h>
#include <windows/common/text_bridge.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace titrava {

namespace {

const QString kApplication = QStringLiteral("titrava");
const QString kKey = QStringLiteral("Export/Last Folder");

}  // namespace

QString lastExportFolder()
{
    const QString folder = QSettings(kApplication, kApplication).value(kKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void rememberExportFolder(const QString& savedFile)
{
    QSettings(kApplication, kApplication).setValue(kKey, QFileInfo(savedFile).absolutePath());
}

QString chooseExportFile(SaveFileChooser* chooser, QWidget* parent, const QString& title,
                         const QString& name, const QStringList& filters, QString* filter)
{
    QtSaveFileChooser dialog;
    SaveFileChooser& asked = chooser != nullptr ? *chooser : dialog;
    const QString suggested = QDir(lastExportFolder()).filePath(name);
    const QString file = asked.choose(parent, title, suggested, filters, filter);
    if (!file.isEmpty())
        rememberExportFolder(file);
    return file;
}

QString withSuffix(const QString& file, const QString& suffix)
{
    return QFileInfo(file).suffix().isEmpty() ? file + QLatin1Char('.') + suffix : file;
}

bool writeExportFile(MessageBoxes& messages, QWidget* parent, const QString& file,
                     const QByteArray& bytes)
{
    const Result<void> written =
        writeFileAtomically(QFile::encodeName(file).toStdString(), bytes.toStdString());
    if (!written)
        messages.show(parent, programTitle(), refusalText(written.failure().message));
    return static_cast<bool>(written);
}

}  // namespace titrava
