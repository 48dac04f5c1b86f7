// Controls driven late-bound by dispatch id through both interfaces, as a host drives them.
#include "host_fixture.h"

#include <cmath>

namespace host {
namespace {

namespace kd = dispid;
namespace dd = duzuv_dispid;

// Every test starts from a control that has been initialised as new and attached to the fixture's
// recording site, so property puts reach chart.site.changes. The ASSERTs stop the test before any
// call if the factory gave no control or either step fails.
class Dispatching : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(chart.kurvex);
        Ref<PersistPropertyBag> persist;
        ASSERT_EQ(queryInterface(chart.kurvex.get(), persist.put()), status::ok);
        // initNew runs before setSite, so anything initialisation might report has no site to
        // reach yet.
        ASSERT_EQ(persist->initNew(), status::ok);
        Ref<Control> control;
        ASSERT_EQ(queryInterface(chart.kurvex.get(), control.put()), status::ok);
        ASSERT_EQ(control->setSite(&chart.site), status::ok);
    }
    // k() and d() are the two dispatch faces of one control, made by Chart's constructor; the raw
    // pointers stay valid while chart holds its references.
    KurvexInterface* k() { return chart.kurvex.get(); }
    DuzuvInterface* d() { return chart.duzuv.get(); }

    Chart chart;
};

// The main program's calls, as it plots: Points, then per point PointSize, LineColor and
// SetPointValue with a value window, and the same without the two optional bounds.
TEST_F(Dispatching, MainProgramCallsByDispatchId)
{
    // These are raw ids as a late-bound caller sends them. The reads below, through the named ids,
    // confirm what each call did: 4 points, size 2 on point 2, colour 0xFF0000 at index 1.
    EXPECT_EQ(put(k(), 0x6803000B, {I2(4)}).status, status::ok);
    EXPECT_EQ(put(k(), 0x68030009, {I2(2), R4(2)}).status, status::ok);
    EXPECT_EQ(put(k(), 0x68030008, {I2(1), I4(0xFF0000)}).status, status::ok);
    // With a window (Upper 20, Lower 10), point 2 reads back 15. Without bounds, point 3 reads
    // back 75. In both cases PointValue returns the value passed, not a scaled one.
    EXPECT_EQ(method(k(), 0x6003002B, {I2(2), R4(15), R4(20), R4(10)}).status, status::ok);
    EXPECT_EQ(method(k(), 0x6003002B, {I2(3), R4(75)}).status, status::ok);

    EXPECT_EQ(get(k(), kd::Points).result.i2, 4);
    EXPECT_EQ(get(k(), kd::LineColor, {I2(1)}).result.ui4, 0xFF0000u);
    EXPECT_FLOAT_EQ(get(k(), kd::PointSize, {I2(2)}).result.r4, 2.0f);
    EXPECT_FLOAT_EQ(get(k(), kd::PointValue, {I2(2)}).result.r4, 15.0f);
    EXPECT_FLOAT_EQ(get(k(), kd::PointValue, {I2(3)}).result.r4, 75.0f);
    // Point 4 was never set, so it reads 50, the value a Points put gives every point.
    EXPECT_FLOAT_EQ(get(k(), kd::PointValue, {I2(4)}).result.r4, 50.0f);
}

// An omitted optional bound arrives as 0: Upper 0 with Lower 5 divides by zero, so leaving
// Upper out with Lower 5 fails the same way, while leaving Lower out with Upper 5 does not.
TEST_F(Dispatching, OmittedBoundsArriveAsZero)
{
    // With three points, index 2 is valid, so only the bounds decide the outcome.
    put(k(), kd::Points, {I2(3)});
    const Call explicitZero = method(k(), kd::SetPointValue, {I2(2), R4(5), R4(0), R4(5)});
    const Call upperOmitted =
        method(k(), kd::SetPointValue, {I2(2), R4(5), Variant::missing(), R4(5)});
    // A missing Upper fails with the same error number as an explicit 0. That is what shows an
    // omitted bound becomes 0 before the value is worked out.
    EXPECT_EQ(explicitZero.status, status::exception);
    EXPECT_EQ(upperOmitted.status, status::exception);
    EXPECT_EQ(upperOmitted.error.number, explicitZero.error.number);
    // Three arguments leave Lower out. With Upper 5 and Lower taken as 0 the call succeeds, so the
    // two omissions do not behave alike.
    EXPECT_EQ(method(k(), kd::SetPointValue, {I2(2), R4(5), R4(5)}).status, status::ok);
    EXPECT_EQ(method(k(), kd::SetPointValue, {I2(2), R4(5), R4(5), R4(5)}).status,
              status::exception);  // 0/0
    // All three at zero succeeds. The later call without bounds stores 150 exactly as given, so
    // the value itself is not clamped.
    EXPECT_EQ(method(k(), kd::SetPointValue, {I2(2), R4(0), R4(0), R4(0)}).status, status::ok);
    EXPECT_EQ(method(k(), kd::SetPointValue, {I2(2), R4(150)}).status, status::ok);
    EXPECT_FLOAT_EQ(get(k(), kd::PointValue, {I2(2)}).result.r4, 150.0f);
}

// One raw id names a different member on each face: a zero-argument default on the first and an
// indexed per-point colour on the second. Each face rejects the other's argument count with
// badParamCount rather than falling through to the other member.
TEST_F(Dispatching, SameIdMeansDifferentMembersPerInterface)
{
    put(k(), kd::Points, {I2(3)});
    put(k(), kd::PointSize, {I2(2), R4(2)});
    put(k(), kd::PointFillColor, {I2(2), I4(0x00FF00)});

    // The default still reads 255 after point 2 was given 0x00FF00, so the per-point put left the
    // default alone.
    const Call def = get(k(), 0x68030005);
    ASSERT_EQ(def.status, status::ok);
    EXPECT_EQ(def.result.ui4, 255u);  // DefPointFillColor
    const Call perPoint = get(d(), 0x68030005, {I2(2)});
    ASSERT_EQ(perPoint.status, status::ok);
    EXPECT_EQ(perPoint.result.ui4, 0x00FF00u);  // PointFillColor

    EXPECT_EQ(get(k(), 0x68030005, {I2(2)}).status, status::badParamCount);
    EXPECT_EQ(get(d(), 0x68030005).status, status::badParamCount);
}

// A put through the second face stores the value but sends no propertyChanged to the site. The
// same put through the first face reports the member's name once. Both routes change the one
// default the control uses.
TEST_F(Dispatching, DefaultPutThroughSecondInterfaceStoresWithoutNotification)
{
    chart.site.changes.clear();
    EXPECT_EQ(put(d(), dd::DefPointShape, {I4(1)}).status, status::ok);
    EXPECT_EQ(get(k(), kd::DefPointShape).result.i4, 1);
    EXPECT_TRUE(chart.site.changes.empty());

    // Looping over both fill defaults shows the silence is not special to DefPointShape.
    for (auto [id, value] :
         {std::pair{dd::DefPointFillColor, 7}, std::pair{dd::DefPointFillStyle, 2}})
        EXPECT_EQ(put(d(), id, {I4(value)}).status, status::ok);
    EXPECT_TRUE(chart.site.changes.empty());
    EXPECT_EQ(get(k(), kd::DefPointFillColor).result.ui4, 7u);
    EXPECT_EQ(get(k(), kd::DefPointFillStyle).result.i4, 2);

    EXPECT_EQ(put(k(), kd::DefPointShape, {I4(4)}).status, status::ok);
    EXPECT_EQ(chart.site.changes, std::vector<std::string>{"DefPointShape"});
    // The new default reaches the next marker given a size, whichever interface set it.
    put(k(), kd::Points, {I2(3)});
    put(d(), dd::DefPointShape, {I4(5)});
    // Point 2 takes shape 5 because it is given a size after the default changed. The shape is
    // read through the first face to show both faces share one store.
    put(k(), kd::PointSize, {I2(2), R4(1)});
    EXPECT_EQ(get(k(), kd::PointShape, {I2(2)}).result.i4, 5);
}

// A size of 0 on point 1 does not remove it. Both faces leave it at 0.01, the size an empty load
// also gives point 1, and point 1 keeps the default fill colour 255.
TEST_F(Dispatching, CollapsingPointOneIsTheSameThroughBothInterfaces)
{
    // A separate control keeps the two routes from seeing each other's writes. It is initialised
    // but never attached to a site.
    Chart other;
    Ref<PersistPropertyBag> persist;
    ASSERT_EQ(queryInterface(other.kurvex.get(), persist.put()), status::ok);
    persist->initNew();
    put(k(), kd::Points, {I2(3)});
    put(other.kurvex.get(), kd::Points, {I2(3)});

    EXPECT_EQ(put(k(), kd::PointSize, {I2(1), R4(0)}).status, status::ok);
    EXPECT_EQ(put(other.duzuv.get(), dd::PointSize, {I2(1), R4(0)}).status, status::ok);
    EXPECT_FLOAT_EQ(get(k(), kd::PointSize, {I2(1)}).result.r4, 0.01f);
    EXPECT_FLOAT_EQ(get(other.kurvex.get(), kd::PointSize, {I2(1)}).result.r4, 0.01f);
    EXPECT_EQ(get(other.duzuv.get(), dd::PointFillColor, {I2(1)}).result.ui4, 255u);
}

// One row of the failure table: the raw invoke inputs and the status they must produce.
// errorNumber is compared only when expected is status::exception and is 0 in every other row.
struct RejectedCall {
    const char* name;
    DispId id;
    std::uint16_t flags;
    std::vector<Variant> args;
    Status expected;
    std::int32_t errorNumber;  // for status::exception
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RejectedCall& c, std::ostream* os)
{
    *os << c.name;
}

// It inherits Dispatching's SetUp, so every row runs against a freshly initialised control that
// has a site.
class InvocationFailures : public Dispatching, public testing::WithParamInterface<RejectedCall> {};

TEST_P(InvocationFailures, FailWithTheirOwnStatus)
{
    // With three points, PointFillColor index 0 and LineColor index 3 both fail, each with its own
    // error number.
    put(k(), kd::Points, {I2(3)});
    const RejectedCall& c = GetParam();
    Variant result;
    ExceptionInfo error{};
    std::uint32_t argError = 99;
    // invoke is called directly because the row's arguments are a vector, which the
    // initializer-list helpers cannot take; this also lets flags be 0.
    const Status s =
        k()->invoke(c.id, c.flags, c.args.data(), static_cast<std::uint32_t>(c.args.size()),
                    &result, &error, &argError);
    EXPECT_EQ(s, c.expected);
    // For a raised error, the number, the status status::fromErrorNumber derives from it, and a
    // non-empty description must all be filled in.
    if (c.expected == status::exception) {
        EXPECT_EQ(error.number, c.errorNumber);
        EXPECT_EQ(error.status, status::fromErrorNumber(c.errorNumber));
        EXPECT_STRNE(error.description, "");
    }
}

// In the overflow rows, 40000 exceeds the I2 maximum of 32767 and 1e300 exceeds the largest R4, so
// both fail as overflow. CodeOverflow and ValueFault instead raise error 6. The lambda names each
// generated test after its row, for example
// Kurvex/InvocationFailures.FailWithTheirOwnStatus/I2Overflow.
INSTANTIATE_TEST_SUITE_P(
    Kurvex, InvocationFailures,
    testing::Values(
        RejectedCall{"I2Overflow",
                     kd::PointSize,
                     invokePropertyPut,
                     {I4(40000), R4(1)},
                     status::overflow,
                     0},
        RejectedCall{
            "R4Overflow", kd::SetPointValue, invokeMethod, {I2(1), R8(1e300)}, status::overflow, 0},
        RejectedCall{"TextNoNumber",
                     kd::Points,
                     invokePropertyPut,
                     {Variant::ofText("many")},
                     status::typeMismatch,
                     0},
        RejectedCall{"NullArgument",
                     kd::AllPointSize,
                     invokeMethod,
                     {Variant::null()},
                     status::typeMismatch,
                     0},
        RejectedCall{
            "TooFewArguments", kd::SetPointValue, invokeMethod, {I2(1)}, status::badParamCount, 0},
        RejectedCall{
            "TooManyArguments", kd::Points, invokePropertyGet, {I2(1)}, status::badParamCount, 0},
        RejectedCall{
            "PutWithoutValue", kd::LineColor, invokePropertyPut, {I2(1)}, status::badParamCount, 0},
        RejectedCall{"RequiredMissing",
                     kd::PointValue,
                     invokePropertyGet,
                     {Variant::missing()},
                     status::paramNotOptional,
                     0},
        RejectedCall{"UnknownId", 0x60030099, invokeMethod, {}, status::memberNotFound, 0},
        RejectedCall{
            "GetOnMethod", kd::AllPointSize, invokePropertyGet, {R4(1)}, status::memberNotFound, 0},
        RejectedCall{
            "PutOnReadOnly", kd::hWnd, invokePropertyPut, {I4(1)}, status::memberNotFound, 0},
        RejectedCall{"NoKindAsked", kd::Points, 0, {}, status::memberNotFound, 0},
        RejectedCall{"SubscriptOutOfRange",
                     kd::PointFillColor,
                     invokePropertyGet,
                     {I2(0)},
                     status::exception,
                     9},
        RejectedCall{"CodeOverflow",
                     kd::PointShape,
                     invokePropertyPut,
                     {I2(1), I4(40000)},
                     status::exception,
                     6},
        RejectedCall{
            "NoSuchSegment", kd::LineColor, invokePropertyGet, {I2(3)}, status::exception, 340},
        RejectedCall{"ValueFault",
                     kd::AllPointValue,
                     invokeMethod,
                     {R4(5), R4(5), R4(5)},
                     status::exception,
                     6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dispatching, ArgumentsCoerceToDeclaredTypes)
{
    EXPECT_EQ(put(k(), kd::Points, {Variant::ofText(" 5 ")}).status, status::ok);
    EXPECT_EQ(get(k(), kd::Points).result.i2, 5);
    EXPECT_EQ(put(k(), kd::Points, {R8(3.5)}).status, status::ok);  // halves to even
    EXPECT_EQ(get(k(), kd::Points).result.i2, 4);
    // A colour is 32 bits: a system colour passed as a negative integer keeps its bits.
    EXPECT_EQ(put(k(), kd::LineColor, {I2(1), I4(static_cast<std::int32_t>(0x80000018u))}).status,
              status::ok);
    // Reading back exactly 0x80000018 shows the negative I4 was stored by its bits, with no range
    // check.
    EXPECT_EQ(get(k(), kd::LineColor, {I2(1)}).result.ui4, 0x80000018u);
    // A property get may be asked as a method, as late-bound callers do.
    EXPECT_EQ(invoke(k(), kd::Points, invokeMethod | invokePropertyGet).result.i2, 4);
    // argError is the index into the array passed: here 1, the text that cannot become an R4 size.
    const Call argError = put(k(), kd::PointSize, {I2(1), Variant::ofText("big")});
    EXPECT_EQ(argError.status, status::typeMismatch);
    EXPECT_EQ(argError.argError, 1u);
}

// A null argument array is refused only when the count claims arguments. With count 0, a property
// get succeeds even without a result pointer.
TEST_F(Dispatching, NullArgumentListIsRefused)
{
    EXPECT_EQ(k()->invoke(kd::Points, invokePropertyPut, nullptr, 1, nullptr, nullptr, nullptr),
              status::nullPointer);
    EXPECT_EQ(k()->invoke(kd::Points, invokePropertyGet, nullptr, 0, nullptr, nullptr, nullptr),
              status::ok);
}

// Early-bound calls return only a status. The detailed error is kept for the host to fetch through
// ErrorInfoSource.
TEST_F(Dispatching, EarlyBoundFailureLeavesErrorInformation)
{
    put(k(), kd::Points, {I2(3)});
    OleColor colour = 1;
    // Index 7 with three points gives the status for error number 9, the same number the dispatch
    // route raises for PointFillColor index 0.
    const Status s = k()->get_PointFillColor(7, &colour);
    EXPECT_EQ(s, status::fromErrorNumber(9));
    Ref<ErrorInfoSource> errors;
    ASSERT_EQ(queryInterface(k(), errors.put()), status::ok);
    ExceptionInfo info{};
    EXPECT_EQ(errors->takeLastError(&info), status::ok);
    EXPECT_EQ(info.number, 9);
    // Taking the error clears it, so a second take reports falseResult.
    EXPECT_EQ(errors->takeLastError(&info), status::falseResult);
    EXPECT_EQ(k()->get_Points(nullptr), status::nullPointer);
}

// Names resolve without regard to case, and names after the first resolve to parameters of the
// first. New_Val gets 1 and UPPER gets 2, matching the argument order used above: index, new
// value, upper, lower.
TEST_F(Dispatching, NamesToIdsFollowTheInterfaceHeld)
{
    const char* names[] = {"setpointvalue", "UPPER", "New_Val"};
    DispId ids[3] = {};
    EXPECT_EQ(k()->idsOfNames(names, 3, ids), status::ok);
    EXPECT_EQ(ids[0], kd::SetPointValue);
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(ids[2], 1);
    // Through the second face only the member name is asked, and it maps to that face's own id for
    // SetPointValue.
    EXPECT_EQ(d()->idsOfNames(names, 1, ids), status::ok);
    EXPECT_EQ(ids[0], dd::SetPointValue);
    const char* unknown[] = {"Plot", "Point"};
    // An unknown member name fails the whole request and sets every slot to unknownDispId, the
    // second name included.
    EXPECT_EQ(k()->idsOfNames(unknown, 2, ids), status::unknownName);
    EXPECT_EQ(ids[0], unknownDispId);
    EXPECT_EQ(ids[1], unknownDispId);
}

// Every member reached through `_dUzuvUruv` gives what the `_Kurvex` member of the same name
// gives, on two controls set up alike.
TEST(BothInterfaces, EveryMemberGivesTheSameResult)
{
    // Walks every member in the first face's type information and finds the member with the same
    // name and kind on the second face. Each is called on its own identically prepared control,
    // and the test compares status, result and a fixed set of settings. The ASSERT stops at the
    // first member that has no counterpart.
    const InterfaceInfo* kInfo = nullptr;
    const InterfaceInfo* dInfo = nullptr;
    Chart probe;
    ASSERT_EQ(probe.kurvex->typeInfo(&kInfo), status::ok);
    ASSERT_EQ(probe.duzuv->typeInfo(&dInfo), status::ok);
    // One argument per declared type: I2 2 is a valid point index for three points, R4 30 serves
    // as a size or a value, Color is 0x00FF00, and every other type gets I4 2.
    auto argumentFor = [](ParamType type) {
        switch (type) {
        case ParamType::I2:
            return I2(2);
        case ParamType::R4:
            return R4(30);
        case ParamType::Color:
            return I4(0x00FF00);
        default:
            return I4(2);
        }
    };
    // Both controls get the same state: initialised, three points, and a size on point 2.
    auto setUp = [](Chart& c) {
        Ref<PersistPropertyBag> persist;
        queryInterface(c.kurvex.get(), persist.put());
        persist->initNew();
        put(c.kurvex.get(), kd::Points, {I2(3)});
        put(c.kurvex.get(), kd::PointSize, {I2(2), R4(2)});
    };
    for (std::uint32_t i = 0; i < kInfo->memberCount; ++i) {
        const MemberInfo& km = kInfo->members[i];
        const MemberInfo* dm = nullptr;
        // If several members match, the last one found is used.
        for (std::uint32_t j = 0; j < dInfo->memberCount; ++j)
            if (std::string(dInfo->members[j].name) == km.name && dInfo->members[j].kind == km.kind)
                dm = &dInfo->members[j];
        ASSERT_NE(dm, nullptr) << km.name;
        std::vector<Variant> args;
        for (std::uint32_t p = 0; p < km.paramCount; ++p)
            args.push_back(argumentFor(km.params[p].type));
        // A put carries its new value as the last argument, typed by the member's value type.
        if (km.kind == MemberKind::Put)
            args.push_back(argumentFor(km.value));
        // The cast relies on the MemberKind values being equal to the invoke flags.
        const auto flags = static_cast<std::uint16_t>(km.kind);
        // Fresh controls for each member keep side effects of earlier members out of the
        // comparison. Both calls are given the same args vector.
        Chart a, b;
        setUp(a);
        setUp(b);
        Variant ra, rb;
        const Status sa =
            a.kurvex->invoke(km.dispId, flags, args.data(), static_cast<std::uint32_t>(args.size()),
                             &ra, nullptr, nullptr);
        const Status sb =
            b.duzuv->invoke(dm->dispId, flags, args.data(), static_cast<std::uint32_t>(args.size()),
                            &rb, nullptr, nullptr);
        // Equal type and equal bits means identical results, not merely values equal after
        // conversion.
        EXPECT_EQ(sa, sb) << km.name;
        EXPECT_EQ(ra.type, rb.type) << km.name;
        EXPECT_EQ(ra.bits, rb.bits) << km.name;
        // Besides the return value, the state each call leaves is read back through the first face
        // of both controls. A member that stores something different through the second face is
        // caught here.
        for (std::int16_t point = 1; point <= 3; ++point) {
            EXPECT_EQ(get(a.kurvex.get(), kd::PointValue, {I2(point)}).result.r4,
                      get(b.kurvex.get(), kd::PointValue, {I2(point)}).result.r4)
                << km.name;
            EXPECT_EQ(get(a.kurvex.get(), kd::PointSize, {I2(point)}).result.r4,
                      get(b.kurvex.get(), kd::PointSize, {I2(point)}).result.r4)
                << km.name;
        }
        EXPECT_EQ(get(a.kurvex.get(), kd::LineStyle, {I2(2)}).result.i4,
                  get(b.kurvex.get(), kd::LineStyle, {I2(2)}).result.i4)
            << km.name;
        EXPECT_EQ(get(a.kurvex.get(), kd::DefPointShape).result.i4,
                  get(b.kurvex.get(), kd::DefPointShape).result.i4)
            << km.name;
    }
}

}  // namespace
}  // namespace host
