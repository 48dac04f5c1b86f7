#pragma once
// Small pieces the windows of Qt layouts build themselves from.

#include <windows/common/object_name.h>

#include <QLabel>

namespace titrava {

// A label for a refusal: wrapped, and plain text whatever the message holds.
inline QLabel* errorLabel(const char* name)
{
    auto* label = named(name, new QLabel);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace titrava
