// Random late-bound calls on a live control through both dispatch interfaces: ids (mostly
// real ones), flags and arguments of every variant type.
#include "control.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <kurvex/text.h>

#include <vector>

using namespace kurvex::com;

namespace {

// Texts for conversion: empty, an integer, padded with spaces, beyond float range, non-numeric,
// beyond the 16-bit range (above 32767), nan, hex and a leading plus.
const char* const texts[] = {"", "12", " -3.5 ", "1e40", "abc", "40000", "nan", "0x10", "+7"};

Variant randomVariant(FuzzedDataProvider& in)
{
    // Eleven cases; only 10 reaches default, which gives small 16-bit values from -2 to 12.
    switch (in.ConsumeIntegralInRange<int>(0, 10)) {
    case 0:
        return Variant{};
    case 1:
        return Variant::null();
    case 2:
        return Variant::ofI2(in.ConsumeIntegral<std::int16_t>());
    case 3:
        return Variant::ofI4(in.ConsumeIntegral<std::int32_t>());
    case 4:
        return Variant::ofR4(in.ConsumeFloatingPoint<float>());
    case 5:
        return Variant::ofR8(in.ConsumeFloatingPoint<double>());
    case 6:
        return Variant::ofBool(in.ConsumeBool());
    case 7:
        return Variant::ofText(
            texts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(texts) - 1)]);
    case 8:
        return Variant::missing();
    case 9:
        return Variant::ofUI4(in.ConsumeIntegral<std::uint32_t>());
    default:
        return Variant::ofI2(
            in.ConsumeIntegralInRange<std::int16_t>(-2, 12));  // small counts and indices
    }
}

DispId randomId(FuzzedDataProvider& in, const InterfaceInfo& info)
{
    // One time in sixteen the id is a raw random number that may match no member; otherwise it is
    // a real member's id from the interface table.
    if (in.ConsumeIntegralInRange<int>(0, 15) == 0)
        return in.ConsumeIntegral<DispId>();
    return info.members[in.ConsumeIntegralInRange<std::uint32_t>(0, info.memberCount - 1)].dispId;
}

// Saved settings of random types under keys of random case; reads may fail.
class FuzzBag final : public PropertyBag {
public:
    // Each key is stored with even chance. "Points" and "points" can both be present, and a
    // case-insensitive lookup returns the first one stored.
    explicit FuzzBag(FuzzedDataProvider& in)
    {
        const char* keys[] = {"Points", "points", "DefPointFillColor", "DEFPOINTFILLSTYLE",
                              "defpointshape"};
        for (const char* key : keys)
            if (in.ConsumeBool())
                entries.emplace_back(key, randomVariant(in));
        // The read with this number fails. reads is incremented before the comparison, so 0 never
        // fails, and 3 makes the third read fail.
        failing = in.ConsumeIntegralInRange<int>(0, 7);
    }
    Status queryInterface(const Guid&, void** out) noexcept override
    {
        *out = nullptr;
        return status::noInterface;
    }
    // Fixed counts: the bag lives on the stack and is never freed through release.
    std::uint32_t addRef() noexcept override { return 2; }
    std::uint32_t release() noexcept override { return 1; }
    Status read(const char* name, Variant* value, ExceptionInfo*) noexcept override
    {
        if (++reads == failing)
            return status::fail;
        for (const auto& [key, v] : entries)
            if (kurvex::equalIgnoringCase(key, name)) {
                *value = v;
                return status::ok;
            }
        // An absent key is reported as an invalid argument rather than a failure.
        return status::invalidArgument;
    }
    Status write(const char*, const Variant* value) noexcept override
    {
        // Text values are refused so that save meets a type mismatch; every other type is
        // accepted.
        return value->type == VarType::Text ? status::typeMismatch : status::ok;
    }

private:
    std::vector<std::pair<const char*, Variant>> entries;
    int failing = 0;
    int reads = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    KurvexControl* control = createKurvexControl();
    // The control starts either freshly initialised or loaded from a random bag, with possibly
    // failing reads.
    if (in.ConsumeBool()) {
        control->initNew();
    } else {
        FuzzBag bag(in);
        control->load(&bag, nullptr);
    }
    Dispatch* faces[2] = {};
    control->queryInterface(KurvexInterface::iid, reinterpret_cast<void**>(&faces[0]));
    control->queryInterface(DuzuvInterface::iid, reinterpret_cast<void**>(&faces[1]));
    // At most 64 calls, and the loop stops early once the input is used up.
    for (int call = 0; call < 64 && in.remaining_bytes() > 0; ++call) {
        Dispatch* face = faces[in.ConsumeBool() ? 1 : 0];
        const InterfaceInfo* info = nullptr;
        face->typeInfo(&info);
        const DispId id = randomId(in, *info);
        // Flags from 0 to 15 cover every combination of the low four bits.
        const auto flags = in.ConsumeIntegralInRange<std::uint16_t>(0, 15);
        std::vector<Variant> args(in.ConsumeIntegralInRange<std::size_t>(0, 6));
        for (Variant& a : args)
            a = randomVariant(in);
        Variant result;
        ExceptionInfo error{};
        std::uint32_t argError = 0;
        face->invoke(id, flags, args.data(), static_cast<std::uint32_t>(args.size()), &result,
                     &error, &argError);
    }
    // Built from whatever bytes remain; with none left it holds no entries and failing stays 0.
    FuzzBag saved(in);
    control->save(&saved, true, true);
    // Both interface pointers are released before the control itself.
    faces[0]->release();
    faces[1]->release();
    control->release();
    return 0;
}
