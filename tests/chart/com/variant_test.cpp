// The one coercion routine, as a table of cases, the one reading of text as a number, and the
// identifier's text form.
#include "bag_store.h"
#include <kurvex/chart.h>
#include <kurvex/com/kurvex.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kurvex::com;

// One row of the coercion table: its name titles the instance, and expected is compared only when
// status is ok.
struct Case {
    const char* name;
    Variant in;
    VarType to;
    Status status;
    double expected;  // read back as a double when status is ok
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Widens whichever member the type selects to double, so one expected column serves every target.
// Any other type gives NaN, which never compares equal, so a case landing there fails.
double asDouble(const Variant& v)
{
    switch (v.type) {
    case VarType::I2:
        return v.i2;
    case VarType::I4:
        return v.i4;
    case VarType::UI4:
        return v.ui4;
    case VarType::R4:
        return v.r4;
    case VarType::R8:
        return v.r8;
    case VarType::Bool:
        return v.boolean;
    default:
        return NAN;
    }
}

class Coercion : public testing::TestWithParam<Case> {};

TEST_P(Coercion, FollowsTheAutomationRules)
{
    const Case& c = GetParam();
    // Preset to I2 123, so a failed coercion can be seen to leave the output as it was.
    Variant out = Variant::ofI2(123);
    EXPECT_EQ(coerce(c.in, c.to, out), c.status);
    if (c.status == status::ok) {
        EXPECT_EQ(out.type, c.to);
        EXPECT_DOUBLE_EQ(asDouble(out), c.expected);
    } else {
        EXPECT_EQ(out.type, VarType::I2);  // untouched
        EXPECT_EQ(out.i2, 123);
    }
}

// I2 holds -32768 to 32767, and halves round to even: 2.5 gives 2, 3.5 gives 4, and 32767.6 rounds
// to 32768, past the range. NaN counts as overflow, not mismatch, and 1e39 is beyond R4. Text is
// trimmed and may carry an exponent. Empty reads as 0, Null and Missing do not, true and non-zero
// numbers give -1, and nothing coerces to Text.
INSTANTIATE_TEST_SUITE_P(
    Variant, Coercion,
    testing::Values(
        Case{"I4ToI2", Variant::ofI4(-32768), VarType::I2, status::ok, -32768},
        Case{"I4ToI2Overflow", Variant::ofI4(40000), VarType::I2, status::overflow, 0},
        Case{"I4ToI2Underflow", Variant::ofI4(-32769), VarType::I2, status::overflow, 0},
        Case{"R8ToI2HalfToEven", Variant::ofR8(2.5), VarType::I2, status::ok, 2},
        Case{"R8ToI2HalfToEvenUp", Variant::ofR8(3.5), VarType::I2, status::ok, 4},
        Case{"R8ToI2RoundsAboveRange", Variant::ofR8(32767.6), VarType::I2, status::overflow, 0},
        Case{"NanToI4", Variant::ofR8(NAN), VarType::I4, status::overflow, 0},
        Case{"R8ToR4", Variant::ofR8(0.5), VarType::R4, status::ok, 0.5},
        Case{"R8ToR4Overflow", Variant::ofR8(1e39), VarType::R4, status::overflow, 0},
        Case{"NegativeToUI4", Variant::ofI4(-1), VarType::UI4, status::overflow, 0},
        Case{"R8ToUI4", Variant::ofR8(4294967295.0), VarType::UI4, status::ok, 4294967295.0},
        Case{"TextToI2", Variant::ofText(" 42 "), VarType::I2, status::ok, 42},
        Case{"TextToR4", Variant::ofText("-1.25"), VarType::R4, status::ok, -1.25},
        Case{"TextExponent", Variant::ofText("1e3"), VarType::I4, status::ok, 1000},
        Case{"TextOverflow", Variant::ofText("40000"), VarType::I2, status::overflow, 0},
        Case{"TextNotANumber", Variant::ofText("12abc"), VarType::I2, status::typeMismatch, 0},
        Case{"EmptyText", Variant::ofText(""), VarType::R8, status::typeMismatch, 0},
        Case{"NullText", Variant::ofText(nullptr), VarType::R8, status::typeMismatch, 0},
        Case{"EmptyIsZero", Variant{}, VarType::R4, status::ok, 0},
        Case{"NullIsMismatch", Variant::null(), VarType::I2, status::typeMismatch, 0},
        Case{"MissingIsMismatch", Variant::missing(), VarType::I2, status::typeMismatch, 0},
        Case{"TrueIsMinusOne", Variant::ofBool(true), VarType::I4, status::ok, -1},
        Case{"NumberToBool", Variant::ofR4(0.25f), VarType::Bool, status::ok, -1},
        Case{"NoTextTarget", Variant::ofI2(1), VarType::Text, status::typeMismatch, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Text reads as a number by one rule, whether it arrives as a call's argument or as a setting
// stored in the host's property bag.
struct TextCase {
    const char* name;
    const char* text;
    kurvex::TextNumber kind;
    double value;  // when kind is Number
};
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextAsNumber : public testing::TestWithParam<TextCase> {};

// Holds one setting, "DefPointShape", as text.
class TextBag final : public PropertyBag {
public:
    // Keeps the pointer, not a copy, so the text must outlive the bag; each case's literal does.
    explicit TextBag(const char* text) : text_(text) {}
    Status queryInterface(const Guid&, void** out) noexcept override
    {
        *out = nullptr;
        return status::noInterface;
    }
    // Fixed counts: the bag lives on the test's stack and is never freed through release.
    std::uint32_t addRef() noexcept override { return 2; }
    std::uint32_t release() noexcept override { return 1; }
    // Answers DefPointShape in any letter case with the case's text; any other name gets
    // invalidArgument.
    Status read(const char* name, Variant* value, ExceptionInfo*) noexcept override
    {
        if (!kurvex::equalIgnoringCase(name, "DefPointShape"))
            return status::invalidArgument;
        *value = Variant::ofText(text_);
        return status::ok;
    }
    // Writes are accepted and dropped.
    Status write(const char*, const Variant*) noexcept override { return status::ok; }

private:
    const char* text_;
};

// One text goes through three paths that must agree. readNumber gives a kind, coerce to R8 maps
// Number, OutOfRange and the rest to ok, overflow and typeMismatch, and ReadProperties reports the
// matching Error.
TEST_P(TextAsNumber, ReadsAlikeAsAnArgumentAndAsAStoredSetting)
{
    const TextCase& c = GetParam();
    using kurvex::TextNumber;

    double number = -7;
    EXPECT_EQ(kurvex::readNumber(c.text, number), c.kind);
    if (c.kind == TextNumber::Number) {
        EXPECT_DOUBLE_EQ(number, c.value);
    }

    Variant argument;
    const Status coerced = coerce(Variant::ofText(c.text), VarType::R8, argument);
    EXPECT_EQ(coerced, c.kind == TextNumber::Number       ? status::ok
                       : c.kind == TextNumber::OutOfRange ? status::overflow
                                                          : status::typeMismatch);
    if (c.kind == TextNumber::Number) {
        EXPECT_DOUBLE_EQ(argument.r8, c.value);
    }

    TextBag bag(c.text);
    BagStore store(bag, nullptr);
    kurvex::Chart chart;
    const kurvex::Outcome read = chart.ReadProperties(store);
    EXPECT_EQ(read.error(), c.kind == TextNumber::Number       ? kurvex::Error::None
                            : c.kind == TextNumber::OutOfRange ? kurvex::Error::Overflow
                                                               : kurvex::Error::TypeMismatch);
    // The getter must succeed even after a failed read. On a number the shape is the value rounded
    // to nearest with ties to even under the default mode, so -12.5 gives -12, 25E-1 gives 2 and
    // 0.001e-400 gives 0.
    std::int32_t shape = -7;
    EXPECT_TRUE(chart.get_DefPointShape(shape).ok());
    if (c.kind == TextNumber::Number) {
        EXPECT_EQ(shape, static_cast<std::int32_t>(std::nearbyint(c.value)));
    }
}

// Short names for the kinds, used by the table below.
constexpr auto number = kurvex::TextNumber::Number;
constexpr auto notANumber = kurvex::TextNumber::NotANumber;
constexpr auto outOfRange = kurvex::TextNumber::OutOfRange;

// Blanks, tabs and line breaks are trimmed at both ends, and one sign may lead but not be followed
// by a blank. A point may open or close the digits but not stand alone, and an exponent needs
// digits. 1000e306 is 1e309 and overflows though its exponent alone fits, while 0.001e-400 falls
// below the smallest double and reads as zero.
INSTANTIATE_TEST_SUITE_P(
    Text, TextAsNumber,
    testing::Values(
        TextCase{"Integer", "5", number, 5}, TextCase{"TrailingLineFeed", "5\n", number, 5},
        TextCase{"LineBreaksAndSpacesAround", "\r\n 42 \r\n", number, 42},
        TextCase{"TabsAround", "\t-5\t", number, -5}, TextCase{"PlusSign", "+5", number, 5},
        TextCase{"MinusSignAndFraction", "-12.5", number, -12.5},
        TextCase{"TwoSigns", "+-5", notANumber, 0}, TextCase{"SignAlone", "-", notANumber, 0},
        TextCase{"BlankAfterSign", "- 5", notANumber, 0},
        TextCase{"Exponent", "1.5e3", number, 1500},
        TextCase{"CapitalNegativeExponent", "25E-1", number, 2.5},
        TextCase{"ExponentWithoutDigits", "1e", notANumber, 0},
        TextCase{"PointFirst", ".5", number, 0.5}, TextCase{"PointLast", "5.", number, 5},
        TextCase{"PointAlone", ".", notANumber, 0},
        TextCase{"JunkAfterTheNumber", "12abc", notANumber, 0},
        TextCase{"SecondNumberAfterABlank", "1 2", notANumber, 0},
        TextCase{"CommaAsSeparator", "1,5", notANumber, 0},
        TextCase{"Hexadecimal", "0x10", notANumber, 0}, TextCase{"Infinity", "inf", notANumber, 0},
        TextCase{"NotANumberWord", "nan", notANumber, 0}, TextCase{"Empty", "", notANumber, 0},
        TextCase{"BlanksOnly", " \t\r\n", notANumber, 0},
        TextCase{"BeyondDouble", "-1e400", outOfRange, 0},
        TextCase{"BeyondDoubleByDigitsBeforeTheExponent", "1000e306", outOfRange, 0},
        TextCase{"BelowDoubleReadsAsZero", "0.001e-400", number, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Guid, ReadsAndWritesTheBracedForm)
{
    // guidOf works at compile time: data1 takes the first eight hex digits, data2 the next four,
    // and data4 the last two groups byte by byte.
    constexpr Guid g = guidOf("{7A726951-2E37-43B3-940A-411720283FDC}");
    EXPECT_EQ(g.data1, 0x7A726951u);
    EXPECT_EQ(g.data2, 0x2E37);
    EXPECT_EQ(g.data4[0], 0x94);
    EXPECT_EQ(g.data4[7], 0xDC);
    EXPECT_EQ(g.toString(), "{7A726951-2E37-43B3-940A-411720283FDC}");
    // parse also takes the form without braces and in lower case, while toString writes braces and
    // capitals.
    EXPECT_EQ(Guid::parse("7a726951-2e37-43b3-940a-411720283fdc"), g);
    // Refused: empty text, an unclosed brace, a non-hex digit and a hyphen out of place.
    for (const char* bad :
         {"", "{7A726951-2E37-43B3-940A-411720283FDC", "7A726951-2E37-43B3-940A-411720283FDG",
          "7A7269512E37-43B3-940A-411720283FDC0"})
        EXPECT_FALSE(Guid::parse(bad)) << bad;
    // Sixteen bytes, the size of the binary form: 4 + 2 + 2 + 8.
    static_assert(sizeof(Guid) == 16);
}

TEST(StatusCodes, HaveTheirStandardValues)
{
    // The standard COM and automation result codes, compared as unsigned 32-bit values.
    EXPECT_EQ(static_cast<std::uint32_t>(status::classNotAvailable), 0x80040111u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::noInterface), 0x80004002u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::memberNotFound), 0x80020003u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::unknownName), 0x80020006u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::badParamCount), 0x8002000Eu);
    EXPECT_EQ(static_cast<std::uint32_t>(status::typeMismatch), 0x80020005u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::overflow), 0x8002000Au);
    EXPECT_EQ(static_cast<std::uint32_t>(status::exception), 0x80020009u);
    EXPECT_EQ(static_cast<std::uint32_t>(status::nullPointer), 0x80004003u);
    // fromErrorNumber puts the error number in the low bits under 0x800A0000, so 9 gives
    // 0x800A0009. errorNumberOf reads it back, 380 surviving the round trip, and gives 0 for a
    // code outside that range, such as overflow.
    EXPECT_EQ(static_cast<std::uint32_t>(status::fromErrorNumber(9)), 0x800A0009u);
    EXPECT_EQ(status::errorNumberOf(status::fromErrorNumber(380)), 380);
    EXPECT_EQ(status::errorNumberOf(status::overflow), 0);
}

}  // namespace
