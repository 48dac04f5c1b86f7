#pragma once
// Small pieces the windows of Qt layouts build themselves from.

#include <QLabel>
#include <QString>

namespace titrava {

// The widget, given its object name (tests and F1 find controls by it).
template <class W>
W* named(const char* name, W* widget)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label for a refusal: wrapped, and plain text whatever the message holds.
inline QLabel* errorLabel(const char* name)
{
    auto* label = named(name, new QLabel);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace titrava
