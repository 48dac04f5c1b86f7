#pragma once
// One instance per window: created on first use, running its load step then; discarded
// when the user closes it; the next use creates it afresh from its design.

#include <QPointer>
#include <QWidget>
#include <functional>

namespace titrava {

template <class Window>
class WindowSlot {
public:
    using Factory = std::function<Window*()>;

    explicit WindowSlot(Factory factory) : factory_(std::move(factory)) {}
    ~WindowSlot() { delete window_.data(); }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    // The window, created now if need be. A load step may close its own window; the slot
    // is then empty again and this returns null.
    Window* get()
    {
        if (!window_) {
            Window* created = factory_();
            if (created && !created->loaded()) {
                delete created;
                return nullptr;
            }
            if (created)
                created->setAttribute(Qt::WA_DeleteOnClose);
            window_ = created;
        }
        return window_.data();
    }

    Window* existing() const { return window_.data(); }

private:
    Factory factory_;
    QPointer<Window> window_;
};

}  // namespace titrava
