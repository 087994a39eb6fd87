/*
 * Gives the panes their common behaviour: a key can be replayed to a widget, a ring drawn over the
 * children marks the focus, and the close box queues a request through inTurn instead of closing
 * the window itself.
 */
#include "platform/desktop/pane.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>

#include "platform/desktop/look.h"

namespace stock::desktop {
namespace {

constexpr int ringWidth = 2;

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour::accent, ringWidth));
        // The pen is two pixels wide and straddles its path, so an inset of one keeps the stroke
        // inside the widget.
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 2 * ringWidth, 2 * ringWidth);
    }
};

}  // namespace

void KeyStroke::sendTo(QWidget& widget) const {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &press);
}

Pane::Pane(QWidget* beneath) : QWidget(beneath, beneath ? Qt::Dialog : Qt::Window), ring_(new FocusRing(this)) {}

void Pane::markFocus(QWidget* widget, const QRect& area) {
    ring_->setVisible(widget != nullptr);
    if (!widget) {
        if (focusWidget()) focusWidget()->clearFocus();
        return;
    }
    ring_->setGeometry(area.adjusted(-1, -1, 1, 1));
    ring_->raise();
    widget->setFocus();
}

void Pane::closeEvent(QCloseEvent* event) {
    // An accepted event would hide the window at once, ahead of keys typed before the click.
    event->ignore();
    inTurn([this] { dismiss(); });
}

}  // namespace stock::desktop
