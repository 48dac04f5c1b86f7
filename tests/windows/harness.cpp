#include "harness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace titrava::testing {

namespace {

const QString kKey = QStringLiteral("Options/Show Tips at Startup");

}  // namespace

void storeSetting(const std::optional<QString>& text)
{
    QSettings settings(QStringLiteral("titrava"), QStringLiteral("titrava"));
    settings.clear();
    if (text)
        settings.setValue(kKey, *text);
}

QString storedSetting()
{
    return QSettings(QStringLiteral("titrava"), QStringLiteral("titrava")).value(kKey).toString();
}

QString fixtureFile(const QString& name)
{
    return QStringLiteral(TITRAVA_WINDOWS_FIXTURES "/") + name;
}

Harness::Harness(const QStringList& files)
{
    QDir().mkpath(searchDir());
    sysInfo.searchPaths = {searchDir()};
    for (const QString& name : files)
        EXPECT_TRUE(QFile::copy(fixtureFile(name), QDir(dir()).filePath(name)))
            << name.toStdString();
}

Harness::~Harness()
{
    program.reset();
}

Program& Harness::make()
{
    ProgramSetup setup;
    setup.keys = KeyStore(machineKeys(), userKeys());
    setup.sysInfo = sysInfo;
    setup.quit = [this] { ++quits; };
    setup.programDir = dir();
    setup.messages = &messages;
    setup.launcher = &launcher;
    setup.properties = &properties;
    program = std::make_unique<Program>(m, std::move(setup));
    return *program;
}

Form1& Harness::start()
{
    if (!program)
        make();
    program->start();
    return program->form1();
}

void Harness::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(dir()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace titrava::testing
