#include <titrava/windows/startup_setting.h>

#include <QSettings>
#include <QString>

namespace titrava {

namespace {

const QString kApplication = QStringLiteral("titrava");
const QString kKey = QStringLiteral("Options/Show Tips at Startup");

}  // namespace

bool StartupSetting::showTips() const
{
    const QVariant value = QSettings(kApplication, kApplication).value(kKey);
    if (!value.isValid())
        return true;
    bool whole = false;
    const int number = value.toString().trimmed().toInt(&whole);
    return !whole || number != 0;
}

void StartupSetting::store(bool on)
{
    QSettings settings(kApplication, kApplication);
    const QString text = on ? QStringLiteral("1") : QStringLiteral("0");
    // Rewriting the same text would only cost a file write, at start-up among others.
    if (settings.value(kKey).toString() != text)
        settings.setValue(kKey, text);
}

}  // namespace titrava
