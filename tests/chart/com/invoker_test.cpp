// The class dUzuvUruv: inert bodies, reached through the same table-driven invocation.
#include "duzuv_inert.h"
#include "invoker.h"

#include <gtest/gtest.h>

namespace {

using namespace kurvex::com;

// Every member the type information lists is called through invoke with fixed arguments, so a
// member that fails or leaves a stray result shows up by name.
TEST(DuzuvClass, EveryGetIsZeroAndNothingFails)
{
    auto* inert = new DuzuvInert();
    const InterfaceInfo* info = nullptr;
    ASSERT_EQ(inert->typeInfo(&info), status::ok);
    for (std::uint32_t i = 0; i < info->memberCount; ++i) {
        const MemberInfo& m = info->members[i];
        // A put takes one argument more than its parameters: the value to store. Every argument is
        // I2 7 whatever the declared type.
        std::vector<Variant> args(m.paramCount + (m.kind == MemberKind::Put ? 1 : 0),
                                  Variant::ofI2(7));
        // The result is preset to I2 99, so both checks below see only what invoke wrote. A Get
        // must replace it with a zero of the member's value type, and anything else must clear it
        // to Empty.
        Variant result = Variant::ofI2(99);
        const Status s =
            inert->invoke(m.dispId, static_cast<std::uint16_t>(m.kind), args.data(),
                          static_cast<std::uint32_t>(args.size()), &result, nullptr, nullptr);
        EXPECT_EQ(s, status::ok) << m.name;
        if (m.kind == MemberKind::Get) {
            EXPECT_EQ(result.type, variantTypeOf(m.value)) << m.name;
            EXPECT_EQ(result.bits, 0) << m.name;
        } else {
            EXPECT_EQ(result.type, VarType::Empty) << m.name;
        }
    }
    std::int16_t points = 5;
    EXPECT_EQ(inert->get_Points(&points), status::ok);
    EXPECT_EQ(points, 0);
    // The test expects this single release to leave no references.
    EXPECT_EQ(inert->release(), 0u);
}

TEST(ColourArguments, TakeAnyThirtyTwoBitPattern)
{
    struct Case {
        Variant in;
        Status s;
        std::uint32_t bits;
    };
    // Signed and unsigned 32-bit inputs both become one bit pattern: I4 -2147483624 is 0x80000018
    // and I2 -1 widens to all ones. R8 reaches 4294967295, while 4294967296 and -2147483649, one
    // past each end, overflow.
    for (const Case& c : {Case{Variant::ofI4(-2147483624), status::ok, 0x80000018u},
                          Case{Variant::ofI2(-1), status::ok, 0xFFFFFFFFu},
                          Case{Variant::ofR8(4294967295.0), status::ok, 0xFFFFFFFFu},
                          Case{Variant::ofR8(4294967296.0), status::overflow, 0},
                          Case{Variant::ofR8(-2147483649.0), status::overflow, 0},
                          Case{Variant::ofText("255"), status::ok, 255u}}) {
        Variant out;
        EXPECT_EQ(coerceArgument(c.in, ParamType::Color, out), c.s);
        if (c.s == status::ok) {
            EXPECT_EQ(out.ui4, c.bits);
        }
    }
}

}  // namespace
