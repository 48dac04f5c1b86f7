// Libraries that load but give no chart: one without the class factory's entry point, one
// whose entry point refuses every class.
#include <kurvex/com/kurvex.h>

using namespace kurvex::com;

#ifdef WITH_ENTRY_POINT
extern "C" __attribute__((visibility("default"))) Status DllGetClassObject(const Guid*, const Guid*,
                                                                           void** out)
{
    if (out != nullptr)
        *out = nullptr;
    return status::classNotAvailable;
}
#else
extern "C" __attribute__((visibility("default"))) int titrava_stand_in()
{
    return 0;
}
#endif
