// The four settings a chart keeps in its host's store: the point count and three defaults.
#include <kurvex/chart.h>

namespace kurvex {

namespace {

Status readInt16(PropertyStore& store, std::string_view key, std::int16_t fallback,
                 std::int16_t& out)
{
    PropertyValue value;
    if (Status status = store.read(key, fallback, value); !status.ok())
        return status;
    return toInt16(value, out);
}

Status readInt32(PropertyStore& store, std::string_view key, const PropertyValue& fallback,
                 std::int32_t& out)
{
    PropertyValue value;
    if (Status status = store.read(key, fallback, value); !status.ok())
        return status;
    return toInt32(value, out);
}

}  // namespace

Status Chart::InitProperties()
{
    if (Status status = put_Points(3); !status.ok())
        return status;
    const FilledShape first = markerOne();
    defPointFillColor_ = first.fillColor;
    defPointFillStyle_ = first.fillStyle;
    defPointShape_ = first.shape;
    return {};
}

// Marker 1 supplies the defaults, as it is at the moment of each read: a copy, since the
// store is the host's and may change the markers before it returns.
Status Chart::ReadProperties(PropertyStore& store)
{
    std::int16_t points = 0;
    if (Status status = readInt16(store, "Points", 3, points); !status.ok())
        return status;
    if (Status status = put_Points(points); !status.ok())
        return status;

    std::int32_t value = 0;
    if (Status status = readInt32(store, "DefPointFillColor",
                                  static_cast<std::int32_t>(markerOne().fillColor), value);
        !status.ok())
        return status;
    defPointFillColor_ = static_cast<OleColor>(value);
    if (Status status = readInt32(store, "DefPointFillStyle", markerOne().fillStyle, value);
        !status.ok())
        return status;
    defPointFillStyle_ = value;
    if (Status status = readInt32(store, "DefPointShape", markerOne().shape, value); !status.ok())
        return status;
    defPointShape_ = value;

    return put_PointSize(1, 0);
}

Status Chart::WriteProperties(PropertyStore& store) const
{
    if (Status status = store.write("Points", pointCount_); !status.ok())
        return status;
    if (Status status =
            store.write("DefPointFillColor", static_cast<std::int32_t>(defPointFillColor_));
        !status.ok())
        return status;
    if (Status status = store.write("DefPointFillStyle", defPointFillStyle_); !status.ok())
        return status;
    return store.write("DefPointShape", defPointShape_);
}

}  // namespace kurvex
