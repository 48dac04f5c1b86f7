#include <windows/common/key_store.h>

#include <windows/common/open_regular.h>

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace titrava {

namespace {

// The value buffer of a read, terminator included.
constexpr qsizetype kValueBufferBytes = 1024;

std::optional<KeyValue> parseValue(const QString& text)
{
    static const QString kNumberPrefix = QStringLiteral("dword:");
    if (!text.startsWith(kNumberPrefix, Qt::CaseInsensitive))
        return KeyValue{KeyValueType::String, text, 0};
    bool ok = false;
    const uint number = text.mid(kNumberPrefix.size()).trimmed().toUInt(&ok, 0);
    if (!ok)
        return std::nullopt;
    return KeyValue{KeyValueType::Number, QString::number(number), number};
}

std::optional<KeyValue> readFile(const QString& file, const QString& key, const QString& value)
{
    QFile in(file);
    if (!openRegular(in))
        return std::nullopt;
    QTextStream stream(&in);
    bool inKey = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inKey = line.mid(1, line.size() - 2).compare(key, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inKey && equals > 0 &&
            line.left(equals).trimmed().compare(value, Qt::CaseInsensitive) == 0)
            return parseValue(line.mid(equals + 1).trimmed());
    }
    return std::nullopt;
}

}  // namespace

KeyStore::KeyStore(QString machineFile, QString userFile)
    : machineFile_(std::move(machineFile)), userFile_(std::move(userFile))
{}

KeyStore KeyStore::standard()
{
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return KeyStore(QStringLiteral("/etc/titrava/keys.conf"),
                    userDir + QStringLiteral("/titrava/keys.conf"));
}

std::optional<KeyValue> KeyStore::read(std::uint32_t root, const QString& key,
                                       const QString& value) const
{
    if (root == kKeyRootLocalMachine)
        return readFile(machineFile_, key, value);
    if (root == kKeyRootCurrentUser)
        return readFile(userFile_, key, value);
    return std::nullopt;
}

bool getKeyValue(const KeyStore& store, std::uint32_t KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal)
{
    const std::optional<KeyValue> found = store.read(KeyRoot, KeyName, SubKeyRef);
    if (!found || found->text.toLocal8Bit().size() >= kValueBufferBytes) {
        KeyVal.clear();
        return false;
    }
    KeyVal = found->text;
    return true;
}

}  // namespace titrava
