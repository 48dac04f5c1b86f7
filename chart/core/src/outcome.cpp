#include <kurvex/outcome.h>

namespace kurvex {

const char* describe(Error error)
{
    switch (error) {
    case Error::None:
        return "No error";
    case Error::Overflow:
        return "Overflow";
    case Error::OutOfMemory:
        return "Out of memory";
    case Error::SubscriptOutOfRange:
        return "Subscript out of range";
    case Error::TypeMismatch:
        return "Type mismatch";
    case Error::ElementDoesNotExist:
        return "Element does not exist";
    case Error::ElementExists:
        return "Element already exists";
    case Error::ElementPermanent:
        return "Element cannot be removed";
    case Error::InvalidValue:
        return "Invalid property value";
    }
    return "Unknown error";
}

}  // namespace kurvex
