#pragma once
// Small pieces the windows of Qt layouts build themselves from.

#include <windows/common/object_name.h>

#include <QLabel>
#include <initializer_list>

namespace titrava {

// A label for a refusal: wrapped, and plain text whatever the message holds.
inline QLabel* errorLabel(const char* name)
{
    auto* label = named(name, new QLabel);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Tab moves through `widgets` in this order.
inline void setTabChain(std::initializer_list<QWidget*> widgets)
{
    for (auto it = widgets.begin(); it + 1 < widgets.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

}  // namespace titrava
