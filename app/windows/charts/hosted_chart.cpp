#include <windows/charts/hosted_chart.h>

#include <windows/common/twips.h>

#include <kurvex/com/view.h>

#include <QResizeEvent>

namespace titrava {

using namespace kurvex::com;

namespace {

// The host's own entries beside the chart's: its size in twips.
constexpr const char* kExtentX = "_extentx";
constexpr const char* kExtentY = "_extenty";

}  // namespace

void ChartContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (chart_ != nullptr)
        chart_->tellSize();
}

HostedChart::HostedChart(ChartContainer* container, const ChartSettings& saved, Box place)
    : container_(container),
      site_(std::make_unique<ChartSite>(container)),
      settings_(std::make_unique<SavedSettings>())
{
    // Saved as the window's description holds them: lower-case keys, the host's extent too.
    const Variant entries[] = {Variant::ofI2(saved.points),
                               Variant::ofI4(saved.defPointFillColor),
                               Variant::ofI4(saved.defPointFillStyle),
                               Variant::ofI4(saved.defPointShape),
                               Variant::ofI4(place.width),
                               Variant::ofI4(place.height)};
    const char* keys[] = {
        "points", "defpointfillcolor", "defpointfillstyle", "defpointshape", kExtentX, kExtentY};
    for (std::size_t i = 0; i < std::size(keys); ++i)
        settings_->write(keys[i], &entries[i]);
    placeTwips(container_, place.x, place.y, settings_->value(kExtentX).i4,
               settings_->value(kExtentY).i4);
}

std::unique_ptr<HostedChart> HostedChart::create(ClassFactory& factory, QWidget* parent,
                                                 const QString& name, Box place,
                                                 const ChartSettings& saved, Status* why)
{
    auto* container = new ChartContainer(parent);
    container->setObjectName(name);
    // Whatever lies beneath the chart shows through and takes the clicks.
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    std::unique_ptr<HostedChart> chart(new HostedChart(container, saved, place));
    const Status s = chart->start(factory);
    if (why != nullptr)
        *why = s;
    if (failed(s)) {
        chart.reset();
        delete container;
        return nullptr;
    }
    container->chart_ = chart.get();
    return chart;
}

Status HostedChart::start(ClassFactory& factory)
{
    if (const Status s = factory.createInstance(nullptr, Dispatch::iid, dispatch_.putVoid());
        failed(s))
        return s;
    if (const Status s = queryInterface(dispatch_.get(), control_.put()); failed(s))
        return s;
    Ref<PersistPropertyBag> persist;
    if (const Status s = queryInterface(dispatch_.get(), persist.put()); failed(s))
        return s;
    // The site first, so the chart's surface exists in its container when it restores itself.
    if (const Status s = control_->setSite(site_.get()); failed(s))
        return s;
    ExceptionInfo error{};
    if (const Status s = persist->load(settings_.get(), &error); failed(s))
        return s;
    // The container as laid out: the saved extent at the window's zoom.
    return control_->setExtent(container_->width() * kTwipsPerPixel,
                               container_->height() * kTwipsPerPixel);
}

HostedChart::~HostedChart()
{
    // The container may outlive this chart for a moment; it must not call back.
    if (container_)
        container_->chart_ = nullptr;
    // Detaching takes the chart's surface away and breaks the chart's hold on the site.
    if (control_)
        control_->setSite(nullptr);
    control_.reset();
    dispatch_.reset();
}

void HostedChart::tellSize()
{
    if (control_ && container_)
        control_->setExtent(container_->width() * kTwipsPerPixel,
                            container_->height() * kTwipsPerPixel);
}

void HostedChart::draw(QPainter& painter, const QRectF& place)
{
    Ref<ViewObject> view;
    if (succeeded(queryInterface(dispatch_.get(), view.put())) &&
        succeeded(view->draw(&painter, place.left(), place.top(), place.width(), place.height())))
        return;
    if (container_)
        painter.drawPixmap(place, container_->grab(), QRectF());
}

bool HostedChart::call(DispId id, std::uint16_t flags, std::initializer_list<Variant> args)
{
    ExceptionInfo error{};
    std::uint32_t argError = 0;
    if (succeeded(dispatch_->invoke(id, flags, args.begin(),
                                    static_cast<std::uint32_t>(args.size()), nullptr, &error,
                                    &argError)))
        return true;
    ++failedCalls_;
    return false;
}

bool HostedChart::putPoints(std::int16_t count)
{
    return call(dispid::Points, invokePropertyPut, {Variant::ofI2(count)});
}

bool HostedChart::putLineColor(std::int16_t vLine, std::uint32_t oleColour)
{
    return call(dispid::LineColor, invokePropertyPut,
                {Variant::ofI2(vLine), Variant::ofI4(static_cast<std::int32_t>(oleColour))});
}

bool HostedChart::putLineStyle(std::int16_t vLine, std::int32_t style)
{
    return call(dispid::LineStyle, invokePropertyPut, {Variant::ofI2(vLine), Variant::ofI4(style)});
}

bool HostedChart::putPointSize(std::int16_t point, float size)
{
    return call(dispid::PointSize, invokePropertyPut, {Variant::ofI2(point), Variant::ofR4(size)});
}

bool HostedChart::setPointValue(std::int16_t point, float value, float upper, float lower)
{
    return call(
        dispid::SetPointValue, invokeMethod,
        {Variant::ofI2(point), Variant::ofR4(value), Variant::ofR4(upper), Variant::ofR4(lower)});
}

bool HostedChart::allLineColor(std::uint32_t oleColour)
{
    return call(dispid::AllLineColor, invokeMethod,
                {Variant::ofI4(static_cast<std::int32_t>(oleColour))});
}

bool HostedChart::allLineStyle(std::int32_t style)
{
    return call(dispid::AllLineStyle, invokeMethod, {Variant::ofI4(style)});
}

bool HostedChart::allLineWidth(std::int16_t pixels)
{
    return call(dispid::AllLineWidth, invokeMethod, {Variant::ofI2(pixels)});
}

bool HostedChart::putDefPointFillColor(std::uint32_t oleColour)
{
    return call(dispid::DefPointFillColor, invokePropertyPut,
                {Variant::ofI4(static_cast<std::int32_t>(oleColour))});
}

bool HostedChart::putDefPointFillStyle(std::int32_t style)
{
    return call(dispid::DefPointFillStyle, invokePropertyPut, {Variant::ofI4(style)});
}

bool HostedChart::putDefPointShape(std::int32_t shape)
{
    return call(dispid::DefPointShape, invokePropertyPut, {Variant::ofI4(shape)});
}

void HostedChart::place(const QRect& geometry)
{
    if (!container_)
        return;
    container_->setGeometry(geometry);
    tellSize();
}

}  // namespace titrava
