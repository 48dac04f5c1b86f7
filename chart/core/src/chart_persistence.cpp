// The four settings a chart keeps in its host's store: the point count and three defaults.
#include <kurvex/chart.h>

namespace kurvex {

namespace {

Outcome readInt16(PropertyStore& store, std::string_view key, std::int16_t fallback,
                  std::int16_t& out)
{
    PropertyValue value;
    if (Outcome outcome = store.read(key, fallback, value); !outcome.ok())
        return outcome;
    return toInt16(value, out);
}

Outcome readInt32(PropertyStore& store, std::string_view key, const PropertyValue& fallback,
                  std::int32_t& out)
{
    PropertyValue value;
    if (Outcome outcome = store.read(key, fallback, value); !outcome.ok())
        return outcome;
    return toInt32(value, out);
}

}  // namespace

Outcome Chart::InitProperties()
{
    if (Outcome outcome = put_Points(3); !outcome.ok())
        return outcome;
    const FilledShape first = markerOne();
    defPointFillColor_ = first.fillColor;
    defPointFillStyle_ = first.fillStyle;
    defPointShape_ = first.shape;
    return {};
}

// Marker 1 supplies the defaults, as it is at the moment of each read: a copy, since the
// store is the host's and may change the markers before it returns.
Outcome Chart::ReadProperties(PropertyStore& store)
{
    std::int16_t points = 0;
    if (Outcome outcome = readInt16(store, "Points", 3, points); !outcome.ok())
        return outcome;
    if (Outcome outcome = put_Points(points); !outcome.ok())
        return outcome;

    std::int32_t value = 0;
    if (Outcome outcome = readInt32(store, "DefPointFillColor",
                                    static_cast<std::int32_t>(markerOne().fillColor), value);
        !outcome.ok())
        return outcome;
    defPointFillColor_ = static_cast<OleColor>(value);
    if (Outcome outcome = readInt32(store, "DefPointFillStyle", markerOne().fillStyle, value);
        !outcome.ok())
        return outcome;
    defPointFillStyle_ = value;
    if (Outcome outcome = readInt32(store, "DefPointShape", markerOne().shape, value);
        !outcome.ok())
        return outcome;
    defPointShape_ = value;

    return put_PointSize(1, 0);
}

Outcome Chart::WriteProperties(PropertyStore& store) const
{
    if (Outcome outcome = store.write("Points", pointCount_); !outcome.ok())
        return outcome;
    if (Outcome outcome =
            store.write("DefPointFillColor", static_cast<std::int32_t>(defPointFillColor_));
        !outcome.ok())
        return outcome;
    if (Outcome outcome = store.write("DefPointFillStyle", defPointFillStyle_); !outcome.ok())
        return outcome;
    return store.write("DefPointShape", defPointShape_);
}

}  // namespace kurvex
