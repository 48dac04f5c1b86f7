#pragma once
// What the program gives each hosted chart: a site that hands over the chart's container and
// hears of its setting changes, and the store of the chart's saved settings. Both live as
// long as the hosted chart that owns them; their reference counts only guard misuse.

#include <kurvex/com/kurvex.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace titrava {

class ChartSite final : public kurvex::com::Site {
public:
    explicit ChartSite(QWidget* container) : container_(container) {}

    kurvex::com::Status queryInterface(const kurvex::com::Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return ++refs_; }
    std::uint32_t release() noexcept override { return refs_ > 1 ? --refs_ : 1; }
    kurvex::com::Status propertyChanged(const char* name) noexcept override;
    kurvex::com::Status container(void** widget) noexcept override;

    // The saved state differs from the chart's own since the last save.
    bool dirty() const { return dirty_; }
    int changeCount() const { return changes_; }
    const std::string& lastChange() const { return lastChange_; }
    // Hears every change as it is reported, for whoever watches the chart.
    void setListener(std::function<void(const std::string&)> listener)
    {
        listener_ = std::move(listener);
    }

private:
    QWidget* container_;
    std::uint32_t refs_ = 1;
    bool dirty_ = false;
    int changes_ = 0;
    std::string lastChange_;
    std::function<void(const std::string&)> listener_;
};

// Typed values by key, keys matched without regard to case. Text is never kept, since a
// variant only borrows it.
class SavedSettings final : public kurvex::com::PropertyBag {
public:
    kurvex::com::Status queryInterface(const kurvex::com::Guid& iid, void** out) noexcept override;
    std::uint32_t addRef() noexcept override { return ++refs_; }
    std::uint32_t release() noexcept override { return refs_ > 1 ? --refs_ : 1; }
    kurvex::com::Status read(const char* name, kurvex::com::Variant* value,
                             kurvex::com::ExceptionInfo* error) noexcept override;
    kurvex::com::Status write(const char* name,
                              const kurvex::com::Variant* value) noexcept override;

    // The value under the key, or an empty variant.
    kurvex::com::Variant value(const char* name) const;

private:
    std::vector<std::pair<std::string, kurvex::com::Variant>> entries_;
    std::uint32_t refs_ = 1;
};

}  // namespace titrava
