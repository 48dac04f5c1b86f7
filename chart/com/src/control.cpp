#include "control.h"

#include "bag_store.h"
#include "invoker.h"
#include "type_library.h"

#include <cstddef>
#include <cstdio>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kurvex::com {
namespace {

template <typename F>
Status guarded(KurvexControl& control, F&& body) noexcept
{
    try {
        return control.done(body());
    } catch (const std::bad_alloc&) {
        return control.done(kurvex::Error::OutOfMemory);
    } catch (...) {
        return status::unexpected;
    }
}

template <typename T, typename F>
Status guardedGet(KurvexControl& control, T* out, F&& body) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    return guarded(control, body);
}

template <typename Function>
struct ChartParameters;
template <typename Owner, typename... Parameters>
struct ChartParameters<Outcome (Owner::*)(Parameters...)> {
    using Types = std::tuple<Parameters...>;
};
template <typename Owner, typename... Parameters>
struct ChartParameters<Outcome (Owner::*)(Parameters...) const> {
    using Types = std::tuple<Parameters...>;
};

template <typename Parameters, std::size_t... I>
auto leading(std::index_sequence<I...>) -> std::tuple<std::tuple_element_t<I, Parameters>...>;

// Whether `Member` starts with exactly the parameters of the tuple `Row`; any after them have
// defaults, or the call would not compile.
template <auto Member, typename Row>
constexpr bool takesExactly()
{
    using Parameters = typename ChartParameters<decltype(Member)>::Types;
    constexpr std::size_t kCount = std::tuple_size_v<Row>;
    if constexpr (std::tuple_size_v<Parameters> < kCount)
        return false;
    else
        return std::is_same_v<decltype(leading<Parameters>(std::make_index_sequence<kCount>{})),
                              Row>;
}

}  // namespace

KurvexControl* createKurvexControl()
{
    return new (std::nothrow) KurvexControl();
}

KurvexControl::KurvexControl()
{
    chart_.setPropertySink(this);
}

KurvexControl::~KurvexControl()
{
    chart_.detach();
    if (site_ != nullptr)
        site_->release();
}

// ---- identity ----

Status KurvexControl::queryInterface(const Guid& iid, void** out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    *out = nullptr;
    if (iid == Unknown::iid || iid == Dispatch::iid || iid == KurvexInterface::iid)
        *out = static_cast<KurvexInterface*>(this);
    else if (iid == DuzuvInterface::iid)
        *out = static_cast<DuzuvInterface*>(&duzuv_);
    else if (iid == Control::iid)
        *out = static_cast<Control*>(this);
    else if (iid == PersistPropertyBag::iid)
        *out = static_cast<PersistPropertyBag*>(this);
    else if (iid == ErrorInfoSource::iid)
        *out = static_cast<ErrorInfoSource*>(this);
    else if (iid == ViewObject::iid)
        *out = static_cast<ViewObject*>(this);
    else
        return status::noInterface;
    addRef();
    return status::ok;
}

std::uint32_t KurvexControl::addRef() noexcept
{
    return refs_.increment();
}

std::uint32_t KurvexControl::release() noexcept
{
    const std::uint32_t left = refs_.decrement();
    if (left == 0)
        delete this;
    return left;
}

// ---- errors ----

Status KurvexControl::done(Outcome result) noexcept
{
    if (result.ok())
        return status::ok;
    const Status s = status::fromErrorNumber(result.number());
    describeFailure(s, "Kurvex", &lastError_);
    hasError_ = true;
    return s;
}

Status KurvexControl::takeLastError(ExceptionInfo* out) noexcept
{
    if (out == nullptr)
        return status::nullPointer;
    if (!hasError_) {
        *out = ExceptionInfo{};
        return status::falseResult;
    }
    *out = lastError_;
    hasError_ = false;
    return status::ok;
}

// ---- `_Kurvex` ----

// Each member is the chart's member of the same name; a get's value comes back through a pointer.
// The chart's member is written by hand, so its parameters must be the row's types exactly: a
// call that converts would compile and quietly narrow what a host passes.
// clang-format off
#define KURVEX_PERFORM_ON_CHART(kind, id, name, args, type, help)                                  \
    static_assert(takesExactly<&ChartWithSurface::KURVEX_FUNCTION(kind, name),                    \
                               std::tuple<KURVEX_CHART_TYPES(kind, args, type)>>(),                \
                  "Chart::" KURVEX_STRING(KURVEX_FUNCTION(kind, name)) " does not take the types of its row"); \
    Status KurvexControl::KURVEX_FUNCTION(kind, name)(KURVEX_PARAMETERS(kind, args, type)) noexcept \
    {                                                                                              \
        return KURVEX_PERFORM_##kind(chart_.KURVEX_FUNCTION(kind, name), args);                    \
    }
#define KURVEX_PERFORM_Get(function, args) \
    guardedGet(*this, value, [&] { return function(KURVEX_DROP_FIRST(KURVEX_ARGUMENT_NAMES(args), *value)); })
#define KURVEX_PERFORM_Put(function, args) \
    guarded(*this, [&] { return function(KURVEX_DROP_FIRST(KURVEX_ARGUMENT_NAMES(args), value)); })
#define KURVEX_PERFORM_Method(function, args) \
    guarded(*this, [&] { return function(KURVEX_DROP_FIRST(KURVEX_ARGUMENT_NAMES(args))); })
// The chart's parameters for a row: its arguments, then a get's value by reference or a put's.
#define KURVEX_CHART_TYPES(kind, args, type) \
    KURVEX_DROP_FIRST(KURVEX_EACH_ARGUMENT(KURVEX_CHART_TYPE_, args) KURVEX_CHART_VALUE_##kind(type))
#define KURVEX_CHART_TYPE_(argument) , KURVEX_CHART_TYPE_OF argument
#define KURVEX_CHART_TYPE_OF(type, name, ...) KURVEX_TYPE(type)
#define KURVEX_CHART_VALUE_Get(type) , KURVEX_TYPE(type)&
#define KURVEX_CHART_VALUE_Put(type) , KURVEX_TYPE(type)
#define KURVEX_CHART_VALUE_Method(type)
#define KURVEX_STRING(...) KURVEX_STRING_(__VA_ARGS__)
#define KURVEX_STRING_(...) #__VA_ARGS__
// clang-format on
KURVEX_MEMBERS(KURVEX_PERFORM_ON_CHART)
#undef KURVEX_PERFORM_ON_CHART
#undef KURVEX_PERFORM_Get
#undef KURVEX_PERFORM_Put
#undef KURVEX_PERFORM_Method
#undef KURVEX_CHART_TYPES
#undef KURVEX_CHART_TYPE_
#undef KURVEX_CHART_TYPE_OF
#undef KURVEX_CHART_VALUE_Get
#undef KURVEX_CHART_VALUE_Put
#undef KURVEX_CHART_VALUE_Method
#undef KURVEX_STRING
#undef KURVEX_STRING_

// ---- host side ----

void KurvexControl::propertyChanged(std::string_view name)
{
    if (site_ == nullptr)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(name.size()), name.data());
    // The site may detach itself from inside the call.
    Site* site = site_;
    site->addRef();
    site->propertyChanged(text);
    site->release();
}

Status KurvexControl::setSite(Site* site) noexcept
{
    if (site != nullptr)
        site->addRef();
    chart_.detach();
    if (site_ != nullptr)
        site_->release();
    site_ = site;
    if (site_ == nullptr)
        return status::ok;
    void* container = nullptr;
    if (failed(site->container(&container)) || container == nullptr)
        return status::ok;
    if (site_ != site)
        return status::ok;  // the site was replaced from inside the call
    try {
        chart_.attach(container);
    } catch (...) {
        return status::fail;
    }
    const kurvex::Extent size = chart_.extent();
    if (SurfaceLink* surface = chart_.surface())
        surface->resize(static_cast<std::int32_t>(size.width),
                        static_cast<std::int32_t>(size.height));
    return status::ok;
}

Status KurvexControl::setExtent(std::int32_t widthTwips, std::int32_t heightTwips) noexcept
{
    if (widthTwips < 0 || heightTwips < 0)
        return status::invalidArgument;
    chart_.Resize({static_cast<float>(widthTwips), static_cast<float>(heightTwips)});
    if (SurfaceLink* surface = chart_.surface())
        surface->resize(widthTwips, heightTwips);
    return status::ok;
}

Status KurvexControl::extent(std::int32_t* widthTwips, std::int32_t* heightTwips) noexcept
{
    if (widthTwips == nullptr || heightTwips == nullptr)
        return status::nullPointer;
    const kurvex::Extent size = chart_.extent();
    *widthTwips = static_cast<std::int32_t>(size.width);
    *heightTwips = static_cast<std::int32_t>(size.height);
    return status::ok;
}

Status KurvexControl::draw(void* painter, double left, double top, double width,
                           double height) noexcept
{
    if (painter == nullptr)
        return status::nullPointer;
    const kurvex::Extent size = chart_.extent();
    const bool painted =
        paintChart(chart_, painter, left, top, width, height, static_cast<std::int32_t>(size.width),
                   static_cast<std::int32_t>(size.height));
    return painted ? status::ok : status::fail;
}

Status KurvexControl::surface(void** widget) noexcept
{
    if (widget == nullptr)
        return status::nullPointer;
    *widget = chart_.surface() != nullptr ? chart_.surface()->widget() : nullptr;
    return status::ok;
}

Status KurvexControl::initNew() noexcept
{
    return guarded(*this, [&] { return chart_.InitProperties(); });
}

Status KurvexControl::load(PropertyBag* bag, ExceptionInfo* error) noexcept
{
    if (bag == nullptr)
        return status::nullPointer;
    BagStore store(*bag, error);
    const Status s = guarded(*this, [&] { return chart_.ReadProperties(store); });
    return failed(store.bagFailure()) ? store.bagFailure() : s;
}

Status KurvexControl::save(PropertyBag* bag, bool, bool) noexcept
{
    if (bag == nullptr)
        return status::nullPointer;
    BagStore store(*bag, nullptr);
    const Status s = guarded(*this, [&] { return chart_.WriteProperties(store); });
    return failed(store.bagFailure()) ? store.bagFailure() : s;
}

}  // namespace kurvex::com
