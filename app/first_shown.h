#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace stock {

/// Calls `shown` once, when the window has first come on the screen and been painted there. Call it before the window
/// is shown. Header-only, so that a bare Qt program can be timed by the very same moment as the program.
inline void whenFirstShown(QWidget& window, std::function<void()> shown) {
    class Watch : public QObject {
    public:
        Watch(QWindow* window, std::function<void()> shown) : QObject(window), shown_(std::move(shown)) {}

    private:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
            watched->removeEventFilter(this);
            // The window paints itself as it takes the event; what is queued after it runs once that is done.
            QTimer::singleShot(0, this, [this] {
                shown_();
                deleteLater();
            });
            return false;
        }

        std::function<void()> shown_;
    };
    window.winId();
    QWindow* handle = window.windowHandle();
    handle->installEventFilter(new Watch(handle, std::move(shown)));
}

}  // namespace stock
