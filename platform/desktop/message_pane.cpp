/*
 * Shows a message with an optional icon and one or two buttons in a window of fixed size, and
 * leads a click or a key to an answer. The constructor does the whole layout and then puts the
 * focus on the last button. The buttons refuse Qt's own focus, so the focus is kept in focus_, an
 * index into choices_. offer() fills choices_ from left to right, and takeKey() moves along it or
 * answers with one of its entries.
 */
#include "platform/desktop/message_pane.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/desktop/icons.h"
#include "platform/desktop/look.h"

namespace stock::desktop {
namespace {

constexpr int iconSize = 36;
constexpr int margin = 18;
// In characters.
constexpr int narrowestText = 26;
constexpr int widestText = 72;
constexpr int buttonWidth = 9;

QLabel* textOf(const Message& message) {
    auto* label = new QLabel;
    label->setObjectName("message");
    label->setTextFormat(Qt::PlainText);
    const std::string origin = message.origin.empty() ? "" : "||(" + message.origin + ")";
    // A bar in the text stands for a new line, so the origin follows in brackets after an empty
    // line.
    label->setText(toQt(message.text + origin).replace('|', '\n'));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    // Measured before word wrap is turned on, so the hint is the width of the longest line. The
    // height can be worked out only once this width is fixed.
    label->setFixedWidth(
        std::clamp(label->sizeHint().width() + textPadding, widthFor(narrowestText), widthFor(widestText)));
    label->setWordWrap(true);
    label->setFixedHeight(std::max(label->heightForWidth(label->width()), iconSize));
    return label;
}

}  // namespace

MessagePane::MessagePane(const Message& message, QWidget* beneath, std::function<void(Answer)> reply)
    : Pane(beneath), reply_(std::move(reply)) {
    setWindowFlags(Qt::Dialog);
    // Qt would put the program's file name in place of an empty title.
    setWindowTitle(message.title.empty() ? " " : toQt(message.title));

    auto* statement = new QHBoxLayout;
    if (message.icon != MessageIcon::None) {
        auto* sign = new QLabel;
        sign->setPixmap(iconOf(message.icon).pixmap(iconSize));
        statement->addWidget(sign, 0, Qt::AlignTop);
    }
    statement->addWidget(textOf(message));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(textPadding);
    buttons->addStretch();
    if (message.isQuestion) buttons->addWidget(offer(Answer::Yes, "&Yes"));
    buttons->addWidget(message.isQuestion ? offer(Answer::No, "&No") : offer(Answer::Ok, "OK"));

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(margin, margin, margin, margin);
    whole->setSpacing(margin);
    whole->addLayout(statement);
    whole->addLayout(buttons);
    setFixedSize(whole->sizeHint());
    // Gives the buttons their places now, since moveFocus() below reads their geometry before the
    // window is shown.
    whole->activate();

    QRect area = rect();
    area.moveCenter(beneath ? beneath->geometry().center() : screen()->availableGeometry().center());
    setGeometry(area);
    // The last button is No for a question and OK otherwise, so Enter pressed at once does not say
    // yes.
    moveFocus(choices_.size() - 1);
}

QPushButton* MessagePane::offer(Answer choice, const char* caption) {
    auto* button = new QPushButton(captionOf(caption));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(widthFor(buttonWidth), lineHeight());
    connect(button, &QPushButton::clicked, this, [this, choice] { inTurn([this, choice] { answer(choice); }); });
    choices_.push_back({choice, button});
    return button;
}

void MessagePane::moveFocus(std::size_t choice) {
    focus_ = choice;
    for (const Choice& each : choices_) each.button->setDefault(&each == &choices_[choice]);
    markFocus(choices_[choice].button, choices_[choice].button->geometry());
}

void MessagePane::takeKey(const KeyStroke& stroke) {
    switch (stroke.key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: return answer(choices_[focus_].answer);
        case Qt::Key_Escape: return dismiss();
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        // All four keys go one button on and wrap round; with two buttons that is the same in
        // either direction.
        case Qt::Key_Right: return moveFocus((focus_ + 1) % choices_.size());
        default: break;
    }
    for (const Choice& choice : choices_) {
        const QKeySequence letter = QKeySequence::mnemonic(choice.button->text());
        // mnemonic() gives Alt with the letter and key() leaves out the Alt, so the letter alone
        // is enough. A caption without a marked letter, such as "OK", gives an empty sequence,
        // which must not be indexed.
        if (!letter.isEmpty() && letter[0].key() == stroke.key) return answer(choice.answer);
    }
}

}  // namespace stock::desktop
