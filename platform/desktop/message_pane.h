#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/desktop/pane.h"
#include "platform/runtime/message.h"

class QPushButton;

namespace stock::desktop {

/// A message box. Its text is never read as markup.
class MessagePane : public Pane {
public:
    MessagePane(const Message& message, QWidget* beneath, std::function<void(Answer)> reply);

    bool waiting() const override { return reply_ != nullptr; }
    void takeKey(const KeyStroke& stroke) override;
    void dismiss() override { answer(choices_.back().answer); }
    void quit() override { dismiss(); }

private:
    struct Choice {
        Answer answer;
        QPushButton* button;
    };

    QPushButton* offer(Answer choice, const char* caption);
    void moveFocus(std::size_t choice);
    void answer(Answer given) { std::exchange(reply_, nullptr)(given); }

    std::function<void(Answer)> reply_;
    /// The last is the default, and the answer of Esc.
    std::vector<Choice> choices_;
    std::size_t focus_ = 0;
};

}  // namespace stock::desktop
