// Drives one chart with random member calls and arguments. Every member must return
// success or one of the error numbers it may deliver, no coordinate may stop being
// finite, and after every accepted point-count put the ready chart's invariants hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <kurvex/chart.h>
#include <kurvex/invariants.h>

namespace {

using namespace kurvex;

// Aborting makes the fuzzer record the input as a crash, with the reason printed first.
[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "broken: %s %s\n", what, detail.c_str());
    std::abort();
}

// Any error outside this list aborts, and the unexpected number is printed.
void expectKnown(Outcome outcome)
{
    switch (outcome.error()) {
    case Error::None:
    case Error::Overflow:
    case Error::SubscriptOutOfRange:
    case Error::TypeMismatch:
    case Error::ElementDoesNotExist:
    case Error::InvalidValue:
        return;
    default:
        fail("unexpected error number", std::to_string(outcome.number()));
    }
}

// Half the time the whole 16-bit range; otherwise -2 to 40, so that indices near and inside the
// valid range, including negative ones, come up often.
std::int16_t index(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return in.ConsumeIntegral<std::int16_t>();
    return in.ConsumeIntegralInRange<std::int16_t>(-2, 40);
}

// Same split for style and shape codes: the full 32-bit range, or -2 to 9.
std::int32_t code(FuzzedDataProvider& in)
{
    if (in.ConsumeBool())
        return in.ConsumeIntegral<std::int32_t>();
    return in.ConsumeIntegralInRange<std::int32_t>(-2, 9);
}

float number(FuzzedDataProvider& in)
{
    // Cases 4 and 5 both reach default, so raw random floats are twice as likely as each special
    // case. Case 2 yields positive infinity or the lowest finite float.
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return static_cast<float>(in.ConsumeIntegralInRange(-200, 200));
    case 1:
        return std::numeric_limits<float>::quiet_NaN();
    case 2:
        return in.ConsumeBool() ? std::numeric_limits<float>::infinity()
                                : -std::numeric_limits<float>::max();
    case 3:
        return in.ConsumeFloatingPointInRange(-1e6f, 1e6f);
    default:
        return in.ConsumeFloatingPoint<float>();
    }
}

std::int16_t pointCount(FuzzedDataProvider& in)
{
    // One time in 32 a count up to 2000; otherwise -2 to 50.
    if (in.ConsumeIntegralInRange(0, 31) == 0)
        return in.ConsumeIntegralInRange<std::int16_t>(-5, 2000);
    return in.ConsumeIntegralInRange<std::int16_t>(-2, 50);
}

void checkFinite(const Chart& chart)
{
    // Every segment end must be finite.
    for (const Line& line : chart.primitives().lnLine.items()) {
        if (!std::isfinite(line.x1) || !std::isfinite(line.y1) || !std::isfinite(line.x2) ||
            !std::isfinite(line.y2))
            fail("a segment coordinate is not finite");
    }
    // Writing the size checks as !(w >= 0) also rejects NaN, because every comparison with NaN is
    // false.
    for (const FilledShape& shape : chart.primitives().sPoint.items()) {
        if (!std::isfinite(shape.left) || !std::isfinite(shape.top) || !(shape.width >= 0) ||
            !(shape.height >= 0))
            fail("a marker is not drawable");
    }
}

void putPoints(Chart& chart, std::int16_t count)
{
    const Outcome outcome = chart.put_Points(count);
    expectKnown(outcome);
    // Invariants are checked only when the put succeeded and the count is at least 2, which is
    // when the chart counts as ready.
    if (count >= 2 && outcome.ok()) {
        if (std::string broken = brokenInvariant(chart); !broken.empty())
            fail("invariant", broken);
    }
}

// Saves the chart, may overwrite the saved point count with a random float (possibly NaN or
// infinite), then loads it into a fresh chart of the same extent; the loaded copy must still be
// finite.
void roundTrip(Chart& chart, FuzzedDataProvider& in)
{
    MemoryPropertyStore store;
    expectKnown(chart.WriteProperties(store));
    // Lower-case "points" here tests key matching against the name the chart writes.
    if (in.ConsumeBool())
        expectKnown(store.write("points", static_cast<float>(number(in))));
    Chart copy(chart.extent());
    expectKnown(copy.ReadProperties(store));
    checkFinite(copy);
}

void step(Chart& chart, FuzzedDataProvider& in)
{
    // Output slots for the getters; the values read are discarded, and only the outcome is
    // checked.
    OleColor colour = 0;
    std::int32_t code32 = 0;
    std::int16_t value16 = 0;
    float value = 0;
    // Thirty cases; only 29 reaches default, which splits between AllLineWidth and a save-load
    // round trip.
    switch (in.ConsumeIntegralInRange(0, 29)) {
    case 0:
        putPoints(chart, pointCount(in));
        break;
    case 1:
        // The result is not checked; checkFinite after the step catches any NaN or infinite size
        // reaching the primitives.
        chart.Resize({number(in), number(in)});
        break;
    case 2:
        expectKnown(chart.SetPointValue(index(in), number(in), number(in), number(in)));
        break;
    case 3:
        expectKnown(chart.SetPointValue(index(in), number(in)));
        break;
    case 4:
        expectKnown(chart.AllPointValue(number(in), number(in), number(in)));
        break;
    case 5:
        expectKnown(chart.get_PointValue(index(in), value));
        break;
    case 6:
        expectKnown(chart.put_PointSize(index(in), number(in)));
        break;
    case 7:
        expectKnown(chart.AllPointSize(number(in)));
        break;
    case 8:
        expectKnown(chart.get_PointSize(index(in), value));
        break;
    case 9:
        expectKnown(chart.put_PointFillColor(index(in), in.ConsumeIntegral<OleColor>()));
        break;
    case 10:
        expectKnown(chart.get_PointFillColor(index(in), colour));
        break;
    case 11:
        expectKnown(chart.put_PointFillStyle(index(in), code(in)));
        break;
    case 12:
        expectKnown(chart.get_PointFillStyle(index(in), code32));
        break;
    case 13:
        expectKnown(chart.put_PointShape(index(in), code(in)));
        break;
    case 14:
        expectKnown(chart.get_PointShape(index(in), code32));
        break;
    case 15:
        expectKnown(chart.AllPointFillColor(in.ConsumeIntegral<OleColor>()));
        break;
    case 16:
        expectKnown(chart.AllPointFillStyle(code(in)));
        break;
    case 17:
        expectKnown(chart.AllPointShape(code(in)));
        break;
    case 18:
        expectKnown(chart.put_DefPointFillColor(in.ConsumeIntegral<OleColor>()));
        break;
    case 19:
        expectKnown(
            chart.put_DefPointFillStyle(code(in), in.ConsumeBool() ? Notify::Send : Notify::Quiet));
        break;
    case 20:
        expectKnown(chart.put_DefPointShape(code(in)));
        break;
    case 21:
        expectKnown(chart.put_LineColor(index(in), in.ConsumeIntegral<OleColor>()));
        break;
    case 22:
        expectKnown(chart.get_LineColor(index(in), colour));
        break;
    case 23:
        expectKnown(chart.put_LineStyle(index(in), code(in)));
        break;
    case 24:
        expectKnown(chart.get_LineStyle(index(in), code32));
        break;
    case 25:
        // The narrowing cast wraps large codes: 70000 becomes 70000 − 65536 = 4464.
        expectKnown(chart.put_LineWidth(index(in), static_cast<std::int16_t>(code(in))));
        break;
    case 26:
        expectKnown(chart.get_LineWidth(index(in), value16));
        break;
    case 27:
        expectKnown(chart.AllLineColor(in.ConsumeIntegral<OleColor>()));
        break;
    case 28:
        expectKnown(chart.AllLineStyle(code(in)));
        break;
    default:
        if (in.ConsumeBool())
            expectKnown(chart.AllLineWidth(static_cast<std::int16_t>(code(in))));
        else
            roundTrip(chart, in);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    // The starting extent is bounded to 0 to 60000 on each axis, so only Resize can give it
    // non-finite values.
    Chart chart({in.ConsumeFloatingPointInRange(0.0f, 60000.0f),
                 in.ConsumeFloatingPointInRange(0.0f, 60000.0f)});
    // Half the runs start from initialised properties, the others from the constructor's state.
    if (in.ConsumeBool())
        expectKnown(chart.InitProperties());
    // At most 200 steps, and finiteness is checked after every one, so the step that breaks it is
    // the last one run.
    for (int steps = 0; steps < 200 && in.remaining_bytes() > 0; ++steps) {
        step(chart, in);
        checkFinite(chart);
    }
    return 0;
}
