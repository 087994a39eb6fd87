/*
 * Gives the widgets one flat look and supplies the measures and text conversions that the views
 * share. installLook() sets the style, the palettes and the window icon; from then on Qt calls
 * FlatStyle when a widget is painted or measured. FlatStyle paints buttons, fields, combo boxes,
 * tabs and scroll bars itself, largely with paintPanel(), and leaves the rest to Fusion. The
 * measures are worked out from the application's font at each call, so the application object must
 * exist first.
 */
#include "platform/desktop/look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "platform/desktop/icons.h"
#include "platform/runtime/language.h"

namespace stock::desktop {
namespace {

constexpr qreal cornerRadius = 3.5;
// In degrees.
constexpr int pointingDown = 0;
// Negative degrees turn against the clock, so the tip goes from the bottom to the right.
constexpr int pointingRight = -90;
constexpr int halfTurn = 180;

bool isEnabled(const QStyleOption& option) { return option.state.testFlag(QStyle::State_Enabled); }

bool hasFocus(const QStyleOption& option) { return option.state.testFlag(QStyle::State_HasFocus); }

void paintButton(QPainter& painter, const QStyleOption& option) {
    if (!isEnabled(option)) return paintPanel(painter, option.rect, colour::window, colour::rule);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // A message box gives its buttons no focus and marks the chosen one as default, so both states
    // must look alike. The cast gives null for another kind of option; then the focus alone
    // decides.
    const bool isDefault = hasFocus(option) || (button && button->features.testFlag(QStyleOptionButton::DefaultButton));
    QColor fill = isDefault ? colour::chosenRow.lighter(107) : colour::panel;
    if (option.state & QStyle::State_MouseOver) fill = fill.darker(104);
    // Comes on top of the line above: a pressed button under the mouse drops to about 87 percent
    // of its brightness.
    if (option.state & QStyle::State_Sunken) fill = fill.darker(110);
    paintPanel(painter, option.rect, fill, isDefault ? colour::accent : colour::border);
}

void paintField(QPainter& painter, const QStyleOption& option) {
    if (!isEnabled(option)) return paintPanel(painter, option.rect, colour::window, colour::rule);
    // Tested before the focus, so a field that can only be read does not get the accent edge.
    if (option.state & QStyle::State_ReadOnly) return paintPanel(painter, option.rect, colour::well, colour::rule);
    paintPanel(painter, option.rect, colour::paper, hasFocus(option) ? colour::accent : colour::border);
}

void paintArrow(QPainter& painter, const QRectF& area, int direction, const QColor& ink) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5));
    painter.translate(area.center());
    painter.rotate(direction);
    painter.drawPolyline(QPolygonF{{{-3.5, -1.75}, {0, 1.75}, {3.5, -1.75}}});
    painter.restore();
}

void paintTab(QPainter& painter, const QStyleOption& option) {
    const QRect& area = option.rect;
    if (option.state & QStyle::State_Selected) {
        painter.save();
        painter.setClipRect(area);
        // Drawn 6 pixels too tall and cut off by the clip, so the lower edge and corners vanish
        // and the tab runs into the page beneath it.
        paintPanel(painter, area.adjusted(0, 0, 0, textPadding), colour::panel, colour::rule);
        painter.fillRect(area.left() + 1, area.top(), area.width() - 2, 2, colour::accent);
        painter.restore();
    } else if (option.state & QStyle::State_MouseOver) {
        painter.fillRect(area.adjusted(1, 2, -1, -1), colour::well);
    }
}

/// Flat, with a clear difference between what can be typed, what can be read and what is out of use.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
            case PE_PanelButtonCommand: return paintButton(*painter, *option);
            case PE_PanelLineEdit: return paintField(*painter, *option);
            case PE_FrameFocusRect: return;
            default: QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_TabBarTabShape) return paintTab(*painter, *option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar) return paintScrollBar(*painter, *option, widget);
        if (control != CC_ComboBox) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (hasFocus(*option))
            paintPanel(*painter, option->rect, colour::chosenRow.lighter(107), colour::accent);
        else
            paintField(*painter, *option);
        paintArrow(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget), pointingDown,
                   isEnabled(*option) ? colour::quietInk : colour::border);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& content,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, content, widget);
        // Raises the height only; a width of 0 leaves the item's own. With a font 16 high,
        // lineHeight() is 26 and an item is at least 24 high.
        return type == CT_ItemViewItem ? size.expandedTo({0, lineHeight() - 2}) : size;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        switch (hint) {
            case SH_UnderlineShortcut: return 1;
            case SH_ComboBox_Popup:
            case SH_ComboBox_AllowWheelScrolling:
            // A sheet listens to clicks only, so a tab turned by the wheel would go unnoticed by
            // the program.
            case SH_TabBar_AllowWheelScrolling:
            case SH_EtchDisabledText: return 0;
            default: return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }

private:
    void paintScrollBar(QPainter& painter, const QStyleOptionComplex& option, const QWidget* widget) const {
        const auto areaOf = [&](SubControl part) { return subControlRect(CC_ScrollBar, &option, part, widget); };
        painter.fillRect(option.rect, colour::well);
        // A list whose rows are all shown disables its bar, which is then a bare track.
        if (!isEnabled(option)) return;
        const QColor handle = option.state & State_MouseOver ? colour::disabledInk : colour::border;
        paintPanel(painter, areaOf(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), handle, handle);
        const int onwards = option.state & State_Horizontal ? pointingRight : pointingDown;
        paintArrow(painter, areaOf(SC_ScrollBarAddLine), onwards, colour::quietInk);
        paintArrow(painter, areaOf(SC_ScrollBarSubLine), onwards + halfTurn, colour::quietInk);
    }
};

QPalette flatPalette() {
    // Qt derives a whole palette from these two colours; the lines below replace part of it.
    QPalette palette(colour::panel, colour::window);
    palette.setColor(QPalette::Base, colour::paper);
    palette.setColor(QPalette::AlternateBase, colour::stripe);
    palette.setColor(QPalette::Highlight, colour::accent);
    palette.setColor(QPalette::HighlightedText, colour::paper);
    palette.setColor(QPalette::ToolTipBase, colour::paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
                            QPalette::ToolTipText}) {
        palette.setColor(role, colour::ink);
        // Must follow the line above, which sets the role for enabled and disabled widgets alike.
        palette.setColor(QPalette::Disabled, role, colour::disabledInk);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::window);
    return palette;
}

QFontMetrics metrics() { return QFontMetrics(QApplication::font()); }

}  // namespace

void installLook() {
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(flatPalette());
    QApplication::setWindowIcon(programIcon());
    // Tool tips keep a palette of their own, which the application's does not replace.
    QToolTip::setPalette(flatPalette());
}

int lineHeight() { return metrics().height() + 10; }

// For 10 characters and digits 7 wide: 70 for the text, 2 * 6 + 2 for the sides and 7 / 2 = 3 to
// spare, so 87.
int widthFor(int characters) {
    // Codes are written in capitals, which are wider than digits.
    return widthFor(QString(characters, '0')) + metrics().horizontalAdvance('0') / 2;
}

int widthFor(const QString& text) { return metrics().horizontalAdvance(text) + 2 * textPadding + 2; }

void paintPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& edge) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    // A pen one pixel wide straddles its path. Half a pixel inwards, the edge falls on whole
    // pixels, so it is sharp and stays inside the area.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.restore();
}

// The length is passed because a string view need not end in a zero.
QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString captionOf(std::string_view caption) {
    // An ampersand before a space stands for itself, and Qt needs it doubled. Double ones are made
    // single first, or they would end up as three: "A & B" and "A && B" both give "A && B". In
    // "&Yes" no space follows, so the Alt letter stays.
    return toQt(translated(caption)).replace("&& ", "& ").replace("& ", "&& ");
}

QString plainTip(const QString& text) {
    // The paragraph makes Qt take the text as rich text in any case, and the escaping shows markup
    // in it as typed. Empty text stays empty, as Qt shows no tip for it.
    return text.isEmpty() ? text : "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace stock::desktop
