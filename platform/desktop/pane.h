#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace stock::desktop {

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;

    /// Lets the widget take the key as Qt would have given it.
    void sendTo(QWidget& widget) const;
};

/// A window or a message box of one window thread. It acts only while that thread waits for it, and only when its
/// PaneStack says that it is the turn of a key or a gesture.
class Pane : public QWidget {
public:
    /// Something done with the mouse.
    using Gesture = std::function<void()>;

    explicit Pane(QWidget* beneath);

    virtual bool waiting() const = 0;
    virtual void takeKey(const KeyStroke& stroke) = 0;
    /// The close box.
    virtual void dismiss() = 0;
    /// Answers as the end of the program requires.
    virtual void quit() = 0;
    /// Tells the thread what has changed without the user's meaning to, if anything has.
    virtual void catchUp() {}
    /// The user has come back from another program or another thread's window.
    virtual void noteReturn() {}

    /// Draws the ring around the widget that has the focus, if there is one.
    void markFocus(QWidget* widget, const QRect& area);

    /// Puts a gesture in the thread's queue. It is dropped if another pane is on top when its turn comes.
    std::function<void(Gesture)> inTurn = [](const Gesture&) {};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* ring_;
};

}  // namespace stock::desktop
