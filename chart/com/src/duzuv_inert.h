#pragma once
// The class dUzuvUruv: it exists to define its interface. Every get returns 0 and every put
// and method does nothing; none ever fails. Hosts cannot create it.

#include "module.h"
#include <kurvex/com/kurvex.h>

namespace kurvex::com {

class DuzuvInert final : public DuzuvInterface {
public:
    Status queryInterface(const Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return refs_.increment(); }
    std::uint32_t release() noexcept override;

    Status typeInfo(const InterfaceInfo** out) noexcept override;
    Status typeLibrary(const TypeLibraryInfo** out) noexcept override;
    Status idsOfNames(const char* const* names, std::uint32_t count, DispId* ids) noexcept override;
    Status invoke(DispId id, std::uint16_t flags, const Variant* args, std::uint32_t argCount,
                  Variant* result, ExceptionInfo* exception,
                  std::uint32_t* argError) noexcept override;

    Status get_hWnd(std::int32_t* v) noexcept override { return zero(v); }
    Status get_Points(std::int16_t* v) noexcept override { return zero(v); }
    Status put_Points(std::int16_t) noexcept override { return status::ok; }
    Status AllPointValue(float, float, float) noexcept override { return status::ok; }
    Status SetPointValue(std::int16_t, float, float, float) noexcept override { return status::ok; }
    Status get_PointValue(std::int16_t, float* v) noexcept override { return zero(v); }
    Status AllPointSize(float) noexcept override { return status::ok; }
    Status get_PointSize(std::int16_t, float* v) noexcept override { return zero(v); }
    Status put_PointSize(std::int16_t, float) noexcept override { return status::ok; }
    Status AllLineColor(OleColor) noexcept override { return status::ok; }
    Status get_LineColor(std::int16_t, OleColor* v) noexcept override { return zero(v); }
    Status put_LineColor(std::int16_t, OleColor) noexcept override { return status::ok; }
    Status AllLineStyle(std::int32_t) noexcept override { return status::ok; }
    Status get_LineStyle(std::int16_t, std::int32_t* v) noexcept override { return zero(v); }
    Status put_LineStyle(std::int16_t, std::int32_t) noexcept override { return status::ok; }
    Status AllLineWidth(std::int16_t) noexcept override { return status::ok; }
    Status get_LineWidth(std::int16_t, std::int16_t* v) noexcept override { return zero(v); }
    Status put_LineWidth(std::int16_t, std::int16_t) noexcept override { return status::ok; }
    Status AllPointFillColor(OleColor) noexcept override { return status::ok; }
    Status get_PointFillColor(std::int16_t, OleColor* v) noexcept override { return zero(v); }
    Status put_PointFillColor(std::int16_t, OleColor) noexcept override { return status::ok; }
    Status AllPointFillStyle(std::int32_t) noexcept override { return status::ok; }
    Status get_PointFillStyle(std::int16_t, std::int32_t* v) noexcept override { return zero(v); }
    Status put_PointFillStyle(std::int16_t, std::int32_t) noexcept override { return status::ok; }
    Status AllPointShape(std::int32_t) noexcept override { return status::ok; }
    Status get_PointShape(std::int16_t, std::int32_t* v) noexcept override { return zero(v); }
    Status put_PointShape(std::int16_t, std::int32_t) noexcept override { return status::ok; }
    Status get_DefPointFillColor(OleColor* v) noexcept override { return zero(v); }
    Status put_DefPointFillColor(OleColor) noexcept override { return status::ok; }
    Status get_DefPointFillStyle(std::int32_t* v) noexcept override { return zero(v); }
    Status put_DefPointFillStyle(std::int32_t) noexcept override { return status::ok; }
    Status get_DefPointShape(std::int32_t* v) noexcept override { return zero(v); }
    Status put_DefPointShape(std::int32_t) noexcept override { return status::ok; }

private:
    template <typename T>
    static Status zero(T* out)
    {
        if (out != nullptr)
            *out = T{};
        return status::ok;
    }

    ModuleObject counted_;
    RefCount refs_;
};

}  // namespace kurvex::com
