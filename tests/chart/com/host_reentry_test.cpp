// A host that calls the control back from inside every call the control makes to it: its
// property bag and its site change the point count, the markers and the site itself while
// the control waits for them. Run under AddressSanitizer, a reference into the control's
// collections kept across such a call shows as a use of freed memory.
#include "host_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>

namespace host {
namespace {

namespace kd = dispid;

Ref<PersistPropertyBag> persistOf(KurvexInterface* k)
{
    Ref<PersistPropertyBag> persist;
    EXPECT_EQ(queryInterface(k, persist.put()), status::ok);
    return persist;
}

Ref<Control> controlOf(KurvexInterface* k)
{
    Ref<Control> control;
    EXPECT_EQ(queryInterface(k, control.put()), status::ok);
    return control;
}

// Grows both collections far enough that their storage moves, then shrinks them again.
void reshape(KurvexInterface* k, std::int16_t points)
{
    k->put_Points(points);
    k->AllPointSize(2);
    k->SetPointValue(2, 80, 0, 0);
    k->put_PointSize(1, 3);
}

// A bag whose every read and write first runs `back` on the control; its entries as
// MemoryBag keeps them.
class ReentrantBag final : public PropertyBag {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override
    {
        return store.queryInterface(iid, out);
    }
    std::uint32_t addRef() noexcept override { return 2; }
    std::uint32_t release() noexcept override { return 1; }
    Status read(const char* name, Variant* value, ExceptionInfo* error) noexcept override
    {
        back(name);
        return store.read(name, value, error);
    }
    Status write(const char* name, const Variant* value) noexcept override
    {
        back(name);
        return store.write(name, value);
    }

    MemoryBag store;
    std::function<void(const char*)> back;
};

// A site that calls back from inside every notification and container request; calls it
// causes itself only record their names.
class ReentrantSite final : public Site {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override
    {
        *out = nullptr;
        if (iid != Unknown::iid && iid != Site::iid)
            return status::noInterface;
        *out = this;
        addRef();
        return status::ok;
    }
    std::uint32_t addRef() noexcept override { return ++refs; }
    std::uint32_t release() noexcept override
    {
        const std::uint32_t left = --refs;
        if (left == 0 && deleted != nullptr) {
            *deleted = true;
            delete this;
        }
        return left;
    }
    Status propertyChanged(const char* name) noexcept override
    {
        changes.emplace_back(name);
        call(onChange);
        return status::ok;
    }
    Status container(void** widget) noexcept override
    {
        *widget = containerWidget;
        call(onContainer);
        return status::ok;
    }

    std::uint32_t refs = 1;
    bool* deleted = nullptr;  // set: a heap object that deletes itself with its last reference
    void* containerWidget = nullptr;
    std::vector<std::string> changes;
    std::function<void()> onChange;
    std::function<void()> onContainer;

private:
    void call(const std::function<void()>& back)
    {
        if (busy_ || !back)
            return;
        busy_ = true;
        back();
        busy_ = false;
    }
    bool busy_ = false;
};

TEST(Reentry, BagThatMovesTheMarkersWhileSettingsAreRead)
{
    Chart c;
    KurvexInterface* k = c.kurvex.get();
    ReentrantBag bag;
    // Each read grows the markers past what their storage held before, so that it moves.
    std::int16_t points = 10;
    bag.back = [&](const char* name) {
        reshape(k, points);
        points = static_cast<std::int16_t>(points * 4);
        if (std::string(name) == "DefPointFillStyle")
            k->put_PointShape(1, 4);  // marker 1 as the next read takes its default
    };
    ASSERT_EQ(persistOf(k)->load(&bag, nullptr), status::ok);
    EXPECT_EQ(get(k, kd::Points).result.i2, 640) << "as the last call back left it";
    EXPECT_EQ(get(k, kd::DefPointShape).result.i4, 4);
    EXPECT_FLOAT_EQ(get(k, kd::PointSize, {I2(1)}).result.r4, 0.01f);
}

TEST(Reentry, BagThatChangesTheChartWhileSettingsAreWritten)
{
    Chart c;
    KurvexInterface* k = c.kurvex.get();
    ASSERT_EQ(persistOf(k)->initNew(), status::ok);
    ReentrantBag bag;
    std::int16_t next = 5;
    bag.back = [&](const char*) {
        reshape(k, 400);
        k->put_Points(next);
        k->put_DefPointShape(next);
        ++next;
    };
    ASSERT_EQ(persistOf(k)->save(&bag, true, true), status::ok);
    ASSERT_EQ(bag.store.entries.size(), 4u);
    EXPECT_EQ(bag.store.entries[0].second.i2, 3) << "each entry as it was when handed over";
    EXPECT_EQ(bag.store.entries[3].second.i4, 7);
}

TEST(Reentry, SiteThatChangesTheChartFromEveryNotification)
{
    ReentrantSite site;  // outlives the control, which lets go of it on destruction
    Chart c;
    KurvexInterface* k = c.kurvex.get();
    ASSERT_EQ(controlOf(k)->setSite(&site), status::ok);
    ASSERT_EQ(persistOf(k)->initNew(), status::ok);
    int round = 0;
    site.onChange = [&] {
        reshape(k, static_cast<std::int16_t>(++round % 2 ? 300 : 4));
        k->AllPointValue(10, 0, 0);
        k->AllLineColor(0xFF);
    };
    EXPECT_EQ(k->put_Points(50), status::ok);
    EXPECT_EQ(k->AllPointValue(25, 0, 0), status::ok);
    EXPECT_EQ(k->AllPointSize(1), status::ok);
    EXPECT_EQ(k->AllLineWidth(2), status::ok);
    EXPECT_EQ(k->AllPointShape(2), status::ok);
    std::int16_t points = 0;
    ASSERT_EQ(k->get_Points(&points), status::ok);
    EXPECT_GE(points, 4);
    OleColor colour = 0;
    EXPECT_EQ(k->get_LineColor(static_cast<std::int16_t>(points - 1), &colour), status::ok);
    EXPECT_NE(k->get_LineColor(points, &colour), status::ok) << "one segment fewer than points";
    EXPECT_GT(round, 5);
}

// The control holds the site's only reference: the site must outlive its own call.
TEST(Reentry, SiteThatDetachesItselfFromANotification)
{
    Chart c;
    KurvexInterface* k = c.kurvex.get();
    bool deleted = false;
    auto* site = new ReentrantSite;
    site->deleted = &deleted;
    site->onChange = [&] { controlOf(k)->setSite(nullptr); };
    ASSERT_EQ(controlOf(k)->setSite(site), status::ok);
    site->release();
    EXPECT_EQ(k->put_Points(5), status::ok);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(k->SetPointValue(2, 30, 0, 0), status::ok) << "detached: nothing to tell";
}

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST(Reentry, SiteThatReplacesItselfWhileHandingOverItsContainer)
{
    QWidget container;
    container.resize(120, 60);
    container.show();
    ReentrantSite site;
    Chart c;
    KurvexInterface* k = c.kurvex.get();
    site.containerWidget = &container;
    site.onContainer = [&] { controlOf(k)->setSite(&site); };
    ASSERT_EQ(controlOf(k)->setSite(&site), status::ok);
    ASSERT_EQ(container.children().size(), 1) << "one surface, not one per nested call";
    void* surface = nullptr;
    ASSERT_EQ(controlOf(k)->surface(&surface), status::ok);
    EXPECT_EQ(container.children().value(0), static_cast<QObject*>(surface));
    // The surface left standing is the one the chart tells of its changes.
    PaintCounter counter;
    static_cast<QWidget*>(surface)->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    ASSERT_EQ(k->put_Points(4), status::ok);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);

    site.onContainer = [&] { controlOf(k)->setSite(nullptr); };
    ASSERT_EQ(controlOf(k)->setSite(&site), status::ok);
    EXPECT_EQ(container.children().size(), 0) << "the site was gone before it answered";
    EXPECT_EQ(site.refs, 1u);
}

}  // namespace
}  // namespace host
