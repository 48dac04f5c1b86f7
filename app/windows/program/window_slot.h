#pragma once
// One instance per window: created on first use, connected, then running its load step;
// discarded when the user closes it; the next use creates it afresh from its design.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace titrava {

// A slot of any window, for a registry that holds them side by side.
class AnyWindowSlot {
public:
    virtual ~AnyWindowSlot() = default;
};

template <class Window>
class WindowSlot final : public AnyWindowSlot {
public:
    using Factory = std::function<Window*()>;
    using Wiring = std::function<void(Window&)>;

    explicit WindowSlot(Factory factory) : factory_(std::move(factory)) {}
    ~WindowSlot() override { delete window_.data(); }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // Connects every new window before its load step, so that what the load step tells is
    // heard.
    void setWiring(Wiring wiring) { wiring_ = std::move(wiring); }

    // The window, created now if need be. A load step may close its own window (load()
    // false), and a factory may make none; the slot is then empty again and this returns
    // null.
    Window* get()
    {
        if (!window_) {
            std::unique_ptr<Window> created(factory_());
            if (!created)
                return nullptr;
            if (wiring_)
                wiring_(*created);
            if (!created->load())
                return nullptr;
            created->setAttribute(Qt::WA_DeleteOnClose);
            window_ = created.release();
        }
        return window_.data();
    }

    // The window when it is open; never creates one.
    Window* existing() const { return window_.data(); }

private:
    Factory factory_;
    Wiring wiring_;
    QPointer<Window> window_;
};

}  // namespace titrava
