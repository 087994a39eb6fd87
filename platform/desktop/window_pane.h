#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/desktop/control_view.h"

namespace stock::desktop {

/// Shows a Window. Its thread must be blocked while the pane is made and while it reads.
class WindowPane : public ControlPane {
public:
    WindowPane(const Window& window, QWidget* beneath);
    ~WindowPane() override;

    bool shows(const Window& window) const { return &window == window_; }
    /// Brings the widgets up to date, and makes room for any that have appeared.
    void read();
    /// The next input goes to `reply`.
    void await(std::function<void(Input)> reply) { reply_ = std::move(reply); }

    bool waiting() const override { return reply_ != nullptr; }
    void send(Input input) override;
    void takeKey(const KeyStroke& stroke) override;
    void dismiss() override { send({.kind = Input::Kind::Close}); }
    void quit() override { send({.kind = Input::Kind::Quit}); }
    void catchUp() override;
    void noteReturn() override { returned_ = true; }

private:
    Pieces piecesOf(const Control& holder);
    std::unique_ptr<Piece> pieceOf(Control& control);
    ViewPointer viewOf(Control& control);
    void fit();
    void placeWidgets();
    void resizeEvent(QResizeEvent*) override { placeWidgets(); }

    const Window* window_;
    std::vector<std::pair<const Control*, ControlView*>> views_;
    QList<QWidget*> widgets_;
    std::unique_ptr<Piece> content_;
    ControlView* focus_ = nullptr;
    std::function<void(Input)> reply_;
    QSize largestWanted_{0, 0};
    bool returned_ = false;
    /// The last input was not the user's doing, so the caret and the selection stay as they are.
    bool undisturbed_ = false;
};

}  // namespace stock::desktop
