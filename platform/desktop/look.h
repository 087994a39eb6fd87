#pragma once

#include <QColor>
#include <QString>
#include <string_view>

class QPainter;
class QRect;

namespace stock::desktop {

/// Gives the application its style and colours. Call it once, before any widget is made.
void installLook();

namespace colour {
inline constexpr QColor window{0xf1, 0xf3, 0xf6};
inline constexpr QColor panel{0xfa, 0xfb, 0xfc};
inline constexpr QColor paper{0xff, 0xff, 0xff};
inline constexpr QColor stripe{0xf6, 0xf8, 0xfa};
/// Behind a value that cannot be typed.
inline constexpr QColor well{0xe8, 0xec, 0xf1};
inline constexpr QColor rule{0xd5, 0xda, 0xe1};
inline constexpr QColor border{0xa9, 0xb2, 0xbe};
inline constexpr QColor ink{0x1b, 0x23, 0x2e};
inline constexpr QColor quietInk{0x4d, 0x59, 0x68};
inline constexpr QColor disabledInk{0x6f, 0x7a, 0x88};
inline constexpr QColor accent{0x1d, 0x63, 0xc4};
inline constexpr QColor chosenRow{0xbf, 0xda, 0xfc};
inline constexpr QColor restingRow{0xe0, 0xe7, 0xf1};
inline constexpr QColor good{0x1c, 0x8a, 0x47};
inline constexpr QColor caution{0xe0, 0x94, 0x0b};
inline constexpr QColor danger{0xc9, 0x31, 0x2c};
}  // namespace colour

/// Between the edge of a field or a cell and its text.
inline constexpr int textPadding = 6;

/// The height of every control that holds one line, so that neighbours line up.
int lineHeight();
/// The width of a field or a cell with room for so many characters.
int widthFor(int characters);
/// The width of a field or a cell with room for this text.
int widthFor(const QString& text);

void paintPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& edge);

QString toQt(std::string_view text);
/// Translated, with its Alt letter marked as Qt marks it.
QString captionOf(std::string_view caption);
/// A tool tip that shows the text as it stands, whatever markup it seems to hold.
QString plainTip(const QString& text);

}  // namespace stock::desktop
