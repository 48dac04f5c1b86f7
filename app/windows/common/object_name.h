#pragma once
// Header-only, so that the module of extras, which links nothing of the program, may use it.

#include <QString>

namespace titrava {

// The widget, action or menu, given its design name: tests, saved settings and F1 find it by
// that (QObject::findChild).
template <class Object>
Object* named(const char* name, Object* object)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

}  // namespace titrava
