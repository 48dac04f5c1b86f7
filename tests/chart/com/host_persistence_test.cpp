// Saved settings through a property bag, the notifications a site receives, and the surface
// the control creates in the container its site hands over.
#include "host_fixture.h"

#include <QImage>
#include <QWidget>

namespace host {
namespace {

namespace kd = dispid;
namespace dd = duzuv_dispid;

// Both helpers record a failed query as a test failure and return whatever reference they hold,
// empty in that case.
Ref<PersistPropertyBag> persistOf(Chart& c)
{
    Ref<PersistPropertyBag> persist;
    EXPECT_EQ(queryInterface(c.kurvex.get(), persist.put()), status::ok);
    return persist;
}

Ref<Control> controlOf(Chart& c)
{
    Ref<Control> control;
    EXPECT_EQ(queryInterface(c.kurvex.get(), control.put()), status::ok);
    return control;
}

// A load from a bag with no entries succeeds, so keys the bag lacks are skipped rather than fatal.
// The control ends with three points, fill colour 255, fill style 0, shape 3 and point 1 sized
// 0.01.
TEST(Persistence, EmptyBagGivesThreePointsTheDefaultsAndHiddenPointOne)
{
    Chart c;
    MemoryBag bag;
    ASSERT_EQ(persistOf(c)->load(&bag, nullptr), status::ok);
    EXPECT_EQ(get(c.kurvex.get(), kd::Points).result.i2, 3);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointFillColor).result.ui4, 255u);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointFillStyle).result.i4, 0);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointShape).result.i4, 3);
    EXPECT_FLOAT_EQ(get(c.kurvex.get(), kd::PointSize, {I2(1)}).result.r4, 0.01f);
}

// Keys are found in any case, and each value is converted to its setting's type: the text "2"
// becomes shape 2, and the double 65280 becomes colour 65280.
TEST(Persistence, KeysMatchWithoutCaseAndValuesConvert)
{
    Chart c;
    MemoryBag bag;
    bag.entries = {{"points", I4(7)},
                   {"defpointshape", Variant::ofText("2")},
                   {"DEFPOINTFILLCOLOR", R8(65280)}};
    ASSERT_EQ(persistOf(c)->load(&bag, nullptr), status::ok);
    EXPECT_EQ(get(c.kurvex.get(), kd::Points).result.i2, 7);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointShape).result.i4, 2);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointFillColor).result.ui4, 65280u);
}

// Load reads Points, DefPointFillColor, DefPointFillStyle and DefPointShape in that order and
// stops at the first failing read, returning its status. Values read before the failure stay.
// DefPointShape keeps 0, its value in a control never initialised.
TEST(Persistence, FailingReadEndsLoadAndReachesTheHost)
{
    Chart c;
    MemoryBag bag;
    bag.entries = {{"Points", I2(5)}, {"DefPointFillColor", I4(9)}, {"DefPointShape", I4(1)}};
    bag.failOn = "DefPointFillStyle";
    EXPECT_EQ(persistOf(c)->load(&bag, nullptr), status::accessDenied);
    EXPECT_EQ(get(c.kurvex.get(), kd::Points).result.i2, 5);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointFillColor).result.ui4, 9u);
    EXPECT_EQ(get(c.kurvex.get(), kd::DefPointShape).result.i4, 0);  // not reached

    Chart d;
    MemoryBag unreadable;
    // A null value cannot become a point count, so this load fails. A null bag fails with
    // nullPointer.
    unreadable.entries = {{"Points", Variant::null()}};
    EXPECT_TRUE(failed(persistOf(d)->load(&unreadable, nullptr)));
    EXPECT_EQ(persistOf(d)->load(nullptr, nullptr), status::nullPointer);
}

// Unsigned values are range-checked against their setting's type before any conversion. 40000
// exceeds an I2, and 0x80000001, 0xFFFFFFFF and 0x80000018 exceed a signed 32-bit value, so none
// of them wraps to a negative number.
TEST(Persistence, UnsignedEntriesAreCheckedBeforeNarrowing)
{
    const struct {
        const char* key;
        std::uint32_t stored;
        bool loads;
    } cases[] = {
        {"Points", 7, true},
        {"Points", 0x80000001u, false},
        {"Points", 40000, false},
        {"DefPointShape", 2, true},
        {"DefPointShape", 0xFFFFFFFFu, false},
        {"DefPointFillColor", 0x0000FF00u, true},
        {"DefPointFillColor", 0x80000018u, false},
    };
    for (const auto& c : cases) {
        Chart chart;
        MemoryBag bag;
        bag.entries = {{c.key, Variant::ofUI4(c.stored)}};
        const Status s = persistOf(chart)->load(&bag, nullptr);
        if (c.loads) {
            EXPECT_EQ(s, status::ok) << c.key << " " << c.stored;
            continue;
        }
        // A rejected value fails the load with the status for error number 6. When Points is
        // rejected it stays 0; otherwise the absent Points key leaves the default 3. The shape is
        // never set either way.
        EXPECT_EQ(s, status::fromErrorNumber(6)) << c.key << " " << c.stored;
        const bool points = std::string(c.key) == "Points";
        EXPECT_EQ(get(chart.kurvex.get(), kd::Points).result.i2, points ? 0 : 3);
        EXPECT_EQ(get(chart.kurvex.get(), kd::DefPointShape).result.i4, 0) << "nothing wrapped";
    }
}

// Save writes only the four settings, in load order and with their types. Point sizes, point
// values and line colours are not saved, so the restored control has point 2 at 50 rather than the
// 10 set here.
TEST(Persistence, SaveWritesExactlyTheFourSettingsAndRestoresThemElsewhere)
{
    Chart c;
    persistOf(c)->initNew();
    put(c.kurvex.get(), kd::Points, {I2(5)});
    put(c.kurvex.get(), kd::DefPointShape, {I4(1)});
    put(c.kurvex.get(), kd::PointSize, {I2(2), R4(3)});
    method(c.kurvex.get(), kd::SetPointValue, {I2(2), R4(10)});
    put(c.kurvex.get(), kd::LineColor, {I2(1), I4(0xFF)});

    MemoryBag bag;
    // bag.entries keeps write order, which lets the loop check the key order.
    ASSERT_EQ(persistOf(c)->save(&bag, true, true), status::ok);
    ASSERT_EQ(bag.entries.size(), 4u);
    const char* keys[] = {"Points", "DefPointFillColor", "DefPointFillStyle", "DefPointShape"};
    const VarType types[] = {VarType::I2, VarType::I4, VarType::I4, VarType::I4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bag.entries[i].first, keys[i]);
        EXPECT_EQ(bag.entries[i].second.type, types[i]);
    }
    EXPECT_EQ(bag.entries[0].second.i2, 5);
    EXPECT_EQ(bag.entries[1].second.i4, 255);
    EXPECT_EQ(bag.entries[3].second.i4, 1);

    Chart restored;
    ASSERT_EQ(persistOf(restored)->load(&bag, nullptr), status::ok);
    EXPECT_EQ(get(restored.kurvex.get(), kd::Points).result.i2, 5);
    EXPECT_EQ(get(restored.kurvex.get(), kd::DefPointShape).result.i4, 1);
    EXPECT_FLOAT_EQ(get(restored.kurvex.get(), kd::PointValue, {I2(2)}).result.r4, 50.0f);
    EXPECT_EQ(persistOf(c)->save(nullptr, true, true), status::nullPointer);
}

// Each successful change reaches the site by member name, in the order it happens. Failed calls,
// puts through the second face, and removing a marker with size 0 send nothing.
TEST(Notifications, SiteHearsEveryChangedSettingByName)
{
    Chart c;
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    persistOf(c)->initNew();
    c.site.changes.clear();
    KurvexInterface* k = c.kurvex.get();
    put(k, kd::Points, {I2(3)});
    put(k, kd::PointSize, {I2(2), R4(2)});
    put(k, kd::PointSize, {I2(3), R4(0)});  // taking a marker away is not a change of setting
    put(k, kd::LineColor, {I2(9), I4(1)});  // skipped, still reported
    method(k, kd::SetPointValue, {I2(2), R4(30), R4(40), R4(20)});
    method(k, kd::SetPointValue, {I2(2), R4(5), R4(5), R4(5)});  // fails: nothing sent
    put(k, kd::DefPointFillColor, {I4(1)});
    put(c.duzuv.get(), dd::DefPointFillColor, {I4(2)});
    put(k, kd::LineWidth, {I2(9), I2(2)});  // fails: nothing sent
    // Points put gives every point the value 50 before it reports itself.
    const std::vector<std::string> expected = {"PointValue", "PointValue",       "PointValue",
                                               "Points",     "PointSize",        "LineColor",
                                               "PointValue", "DefPointFillColor"};
    // Trace: three PointValue from the Points put, then Points, then PointSize for point 2, then
    // LineColor for index 9 although that index is skipped, then PointValue for the successful
    // call, then DefPointFillColor once.
    EXPECT_EQ(c.site.changes, expected);
}

// RecordingSite starts at 1. The control takes one reference while attached and gives it back when
// the site is set to null.
TEST(Notifications, SiteIsHeldUntilDetached)
{
    Chart c;
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    EXPECT_EQ(c.site.refs, 2u);
    ASSERT_EQ(controlOf(c)->setSite(nullptr), status::ok);
    EXPECT_EQ(c.site.refs, 1u);
}

TEST(Surface, ControlDrawsInTheContainerItsSiteHandsOver)
{
    QWidget container;
    container.resize(200, 100);
    container.show();
    Chart c;
    c.site.containerWidget = &container;
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    void* widget = nullptr;
    ASSERT_EQ(controlOf(c)->surface(&widget), status::ok);
    ASSERT_NE(widget, nullptr);
    auto* surface = static_cast<QWidget*>(widget);
    // The surface is a child of the container and fills it.
    EXPECT_EQ(surface->parentWidget(), &container);
    EXPECT_EQ(surface->size(), container.size());
    std::int32_t width = 0, height = 0;
    controlOf(c)->extent(&width, &height);
    // 200 by 100 pixels reports as 3000 by 1500, which is 15 units per pixel. Setting 1500 by 600
    // then resizes the container to 100 by 40 at the same ratio.
    EXPECT_EQ(width, 3000);
    EXPECT_EQ(height, 1500);

    ASSERT_EQ(controlOf(c)->setExtent(1500, 600), status::ok);
    EXPECT_EQ(container.size(), QSize(100, 40));
}

// No native window addresses the control alone, so hWnd is 0: never the host's window,
// which a caller would then hide or move in the control's place.
TEST(Surface, HWndIsNeverTheHostsWindow)
{
    QWidget window;
    window.resize(300, 200);
    auto* container = new QWidget(&window);
    container->setGeometry(10, 10, 200, 100);
    window.show();
    Chart c;
    c.site.containerWidget = container;
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    // hWnd reads 0, typed I4, through both faces.
    const Call kurvex = get(c.kurvex.get(), kd::hWnd);
    const Call duzuv = get(c.duzuv.get(), dd::hWnd);
    ASSERT_EQ(kurvex.status, status::ok);
    EXPECT_EQ(kurvex.result.type, VarType::I4);
    EXPECT_EQ(kurvex.result.i4, 0);
    EXPECT_EQ(duzuv.result.i4, 0);
    EXPECT_NE(kurvex.result.i4, static_cast<std::int32_t>(window.winId()));
    // Reading hWnd must not make the container a native window.
    EXPECT_FALSE(container->testAttribute(Qt::WA_NativeWindow))
        << "asking for it left the container see-through";
}

// What a late-bound SetPointValue draws: without its bounds exactly as with both 0, and
// elsewhere inside a value window.
TEST(Surface, OmittedBoundsDrawAsPercentages)
{
    // Each picture comes from a fresh control in a fresh 120 by 60 container, after
    // initialisation, three points and line width 3. Only the SetPointValue arguments differ
    // between images.
    auto picture = [](std::initializer_list<Variant> args) {
        QWidget container;
        container.resize(120, 60);
        container.show();
        Chart c;
        c.site.containerWidget = &container;
        controlOf(c)->setSite(&c.site);
        persistOf(c)->initNew();
        put(c.kurvex.get(), kd::Points, {I2(3)});
        method(c.kurvex.get(), kd::AllLineWidth, {I2(3)});
        EXPECT_EQ(method(c.kurvex.get(), kd::SetPointValue, args).status, status::ok);
        return container.grab().toImage();
    };
    // Omitted bounds, explicit zeros and missing variants give identical pixels, while a 40 to 20
    // window or a different value changes the image.
    const QImage omitted = picture({I2(2), R4(30)});
    EXPECT_EQ(omitted, picture({I2(2), R4(30), R4(0), R4(0)}));
    EXPECT_EQ(omitted, picture({I2(2), R4(30), Variant::missing(), Variant::missing()}));
    EXPECT_NE(omitted, picture({I2(2), R4(30), R4(40), R4(20)}));
    EXPECT_NE(omitted, picture({I2(2), R4(60)}));
}

// Deleting the container while the site still names it must not break the control. surface then
// reports null, puts still succeed, and hWnd stays 0.
TEST(Surface, HostMayDestroyTheContainerFirst)
{
    Chart c;
    auto container = std::make_unique<QWidget>();
    c.site.containerWidget = container.get();
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    container.reset();
    // A non-null starting value shows that surface writes null rather than leaving the pointer
    // untouched.
    void* widget = reinterpret_cast<void*>(1);
    EXPECT_EQ(controlOf(c)->surface(&widget), status::ok);
    EXPECT_EQ(widget, nullptr);
    EXPECT_EQ(put(c.kurvex.get(), kd::Points, {I2(4)}).status, status::ok);
    EXPECT_EQ(get(c.kurvex.get(), kd::hWnd).result.i4, 0);
}

// A site with no container still accepts setSite and reads. A negative extent width is refused
// with invalidArgument.
TEST(Surface, WithoutContainerTheControlRunsAndHasNoWindow)
{
    Chart c;
    ASSERT_EQ(controlOf(c)->setSite(&c.site), status::ok);
    EXPECT_EQ(get(c.kurvex.get(), kd::hWnd).result.i4, 0);
    EXPECT_EQ(controlOf(c)->setExtent(-1, 10), status::invalidArgument);
}

}  // namespace
}  // namespace host
