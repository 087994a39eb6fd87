/*
 * Draws small pictures from points on a square of 16 by 16 units, with y growing downwards.
 * iconOf() picks a drawing and wraps it in a DrawnIcon, so nothing is painted until Qt asks for a
 * size. DrawnIcon then scales the painter and calls the drawing, which can keep to its fixed
 * units. As that happens long after the call, the drawings hold their own copies of inks and
 * strokes. Only programIcon() renders at once.
 */
#include "platform/desktop/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "platform/desktop/look.h"

namespace stock::desktop {
namespace {

/// Paints on a square of smallIconSize.
using Drawing = std::function<void(QPainter&)>;

class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Drawing drawing) : drawing_(std::move(drawing)) {}
    // QIcon calls this when a shared icon has to be detached; the new engine belongs to the
    // caller.
    QIconEngine* clone() const override { return new DrawnIcon(drawing_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(mode == QIcon::Disabled ? 0.35 : 1.0);
        painter->translate(area.topLeft());
        // Comes after the move, so the area's corner is not scaled with the drawing. On an area of
        // 32 by 32 the factor is 2, and the centre (8, 8) lands 16 pixels in.
        painter->scale(qreal(area.width()) / smallIconSize, qreal(area.height()) / smallIconSize);
        drawing_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap image(size);
        // A new pixmap has undefined pixels, which would show around the drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        return image;
    }

private:
    Drawing drawing_;
};

using Strokes = QList<QList<QPointF>>;

void stroke(QPainter& painter, const QColor& ink, qreal width, const Strokes& strokes) {
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A polyline does not close itself: an outline that should close repeats its first point at
    // the end.
    for (const QList<QPointF>& points : strokes) painter.drawPolyline(QPolygonF(points));
}

QIcon drawn(Drawing drawing) { return QIcon(new DrawnIcon(std::move(drawing))); }

QIcon outline(const QColor& ink, qreal width, const Strokes& strokes) {
    return drawn([=](QPainter& painter) { stroke(painter, ink, width, strokes); });
}

/// A white sign on a coloured disc.
QIcon badge(const QColor& fill, const Strokes& sign) {
    return drawn([=](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Reaches from 0.5 to 15.5, so the smooth edge is not cut off by the square.
        painter.drawEllipse(QPointF(8, 8), 7.5, 7.5);
        stroke(painter, colour::paper, 1.6, sign);
    });
}

// Too short to be seen as a line; the round caps of the pen turn it into a disc as wide as the
// pen.
QList<QPointF> dot(qreal x, qreal y) { return {{x, y}, {x, y + 0.05}}; }

QList<QPointF> questionHook() {
    QPainterPath hook({5.7, 6});
    hook.cubicTo({5.7, 3}, {10.3, 3}, {10.3, 5.9});
    hook.cubicTo({10.3, 7.6}, {8, 7.5}, {8, 9.4});
    QList<QPointF> points;
    constexpr int steps = 24;
    // Both ends count, so there are 25 points and the last is the foot of the hook at (8, 9.4).
    for (int step = 0; step <= steps; ++step) points << hook.pointAtPercent(qreal(step) / steps);
    return points;
}

void paintWarningSign(QPainter& painter) {
    painter.setPen(QPen(colour::caution, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour::caution);
    // The pen has the colour of the brush, so it widens the triangle by 0.8 and rounds its
    // corners: 1 to 15 becomes 0.2 to 15.8, just inside the square.
    painter.drawPolygon(QPolygonF{{{8, 1.8}, {15, 14}, {1, 14}}});
    stroke(painter, colour::paper, 1.6, {{{8, 5.8}, {8, 9.6}}, dot(8, 12.2)});
}

void paintCrate(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::accent);
    painter.drawRoundedRect(QRectF(0, 0, 16, 16), 3.5, 3.5);
    stroke(painter, colour::paper, 0.9,
           {{{8, 3}, {12.5, 5.4}, {12.5, 10.6}, {8, 13}, {3.5, 10.6}, {3.5, 5.4}, {8, 3}},
            {{3.5, 5.4}, {8, 7.8}, {12.5, 5.4}},
            {{8, 7.8}, {8, 13}}});
}

const Strokes cross{{{5.3, 5.3}, {10.7, 10.7}}, {{10.7, 5.3}, {5.3, 10.7}}};

}  // namespace

QIcon iconOf(Icon icon) {
    // There is no default, so a compiler can warn of an icon that is in the enumeration but not
    // drawn here.
    switch (icon) {
        case Icon::None: break;
        case Icon::Yes: return outline(colour::good, 2.2, {{{3, 8.5}, {6.5, 12}, {13, 4.5}}});
        case Icon::Void: return badge(colour::danger, cross);
        case Icon::Insert: return outline(colour::good, 2, {{{8, 3}, {8, 13}}, {{3, 8}, {13, 8}}});
        case Icon::Clear: return outline(colour::quietInk, 1.6, {{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}});
        case Icon::Printed:
            return outline(colour::quietInk, 1.2,
                           {{{4.5, 5.5}, {4.5, 2.5}, {11.5, 2.5}, {11.5, 5.5}},
                            {{4.5, 11.5}, {1.5, 11.5}, {1.5, 5.5}, {14.5, 5.5}, {14.5, 11.5}, {11.5, 11.5}},
                            {{4.5, 9.5}, {11.5, 9.5}, {11.5, 14.5}, {4.5, 14.5}, {4.5, 9.5}}});
        case Icon::Edit:
            return outline(colour::accent, 1.3,
                           {{{2.5, 13.5}, {3.2, 10.2}, {11, 2.4}, {13.6, 5}, {5.8, 12.8}, {2.5, 13.5}},
                            {{9.3, 4.1}, {11.9, 6.7}}});
        case Icon::Delete:
            return outline(colour::danger, 1.3,
                           {{{2.5, 4.5}, {13.5, 4.5}},
                            {{6, 4.5}, {6, 2.5}, {10, 2.5}, {10, 4.5}},
                            {{4, 4.5}, {4.7, 13.5}, {11.3, 13.5}, {12, 4.5}},
                            {{8, 7}, {8, 11}}});
        case Icon::Sort:
            return outline(colour::quietInk, 1.4,
                           {{{5, 13}, {5, 3}},
                            {{2.5, 5.5}, {5, 3}, {7.5, 5.5}},
                            {{11, 3}, {11, 13}},
                            {{8.5, 10.5}, {11, 13}, {13.5, 10.5}}});
    }
    return {};
}

QIcon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: break;
        case MessageIcon::Stop: return badge(colour::danger, cross);
        case MessageIcon::Exclamation: return drawn(paintWarningSign);
        case MessageIcon::Information: return badge(colour::accent, {dot(8, 4.5), {{8, 7.3}, {8, 11.7}}});
        case MessageIcon::Question: return badge(colour::accent, {questionHook(), dot(8, 12)});
    }
    return {};
}

QIcon programIcon() {
    constexpr int size = 128;
    // 16 units on 128 is a scale of 8. The result keeps this picture and not the drawing. Qt needs
    // the application object before it can make a pixmap.
    return drawn(paintCrate).pixmap(size);
}

}  // namespace stock::desktop
