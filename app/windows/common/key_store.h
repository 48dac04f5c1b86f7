#pragma once
// A small read-only store of keys and values, in the shape the about box looks its
// system information tool up in: a root (per machine or per user), a key path and a
// value name. Each root is one text file; see docs/windows.md for the format.

#include <QString>
#include <cstdint>
#include <optional>

namespace titrava {

constexpr std::uint32_t kKeyRootCurrentUser = 0x80000001u;
constexpr std::uint32_t kKeyRootLocalMachine = 0x80000002u;

enum class KeyValueType { String = 1, Number = 4 };

struct KeyValue {
    KeyValueType type = KeyValueType::String;
    QString text;  // the string, or the number's decimal text
    std::uint32_t number = 0;
};

class KeyStore {
public:
    KeyStore(QString machineFile, QString userFile);
    // /etc/titrava/keys.conf for the machine, <user config>/titrava/keys.conf for the user.
    static KeyStore standard();

    // Nothing when the root, the file, the key or the value is missing.
    std::optional<KeyValue> read(std::uint32_t root, const QString& key,
                                 const QString& value) const;

private:
    QString machineFile_;
    QString userFile_;
};

// Reads one value as text into KeyVal; false (and KeyVal empty) when it cannot be read.
bool getKeyValue(const KeyStore& store, std::uint32_t KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal);

}  // namespace titrava
