/*
 * Lays a printout's body out as one long strip, has it cut into bands of page height, and paints
 * those bands and a footer on any painter. layOut is the way in: it refuses input that is nested
 * too deeply, too long or short of room, and then fills pages_, on which count, paint, printOn and
 * savePdf depend. Painting is done in the pixels of the sheet and scaled by the caller, so the
 * page breaks are the same for each device.
 */
#include "platform/preview/pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

#include "platform/desktop/look.h"
#include "platform/preview/page_breaks.h"

namespace stock::preview {
namespace {

using desktop::toQt;

/// The left one leaves room for punching.
constexpr QMarginsF margins{68, 52, 48, 40};
// The area within the margins is 793.7 - 68 - 48 = 677.7 wide and 1122.5 - 52 - 40 = 1030.5 high.
constexpr qreal textWidth = Pages::sheet.width() - margins.left() - margins.right();
constexpr qreal textHeight = Pages::sheet.height() - margins.top() - margins.bottom();
constexpr qreal aboveFooter = 10;
constexpr int usualFontSize = 11;
/// Laying out takes exponential time over tables within tables.
constexpr int deepestTable = 4;
constexpr int mostPages = 5000;

/// A report reads the database and nothing else: no picture or style sheet is fetched from a file.
class SealedDocument : public QTextDocument {
    // A picture becomes one transparent pixel, which is a valid image, so Qt does not put its icon
    // for a missing one in the report.
    QVariant loadResource(int type, const QUrl&) override {
        if (type != ImageResource) return QString();
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
};

std::unique_ptr<QTextDocument> documentOf(const QString& style, const QString& html) {
    QFont font("DejaVu Sans");
    font.setPixelSize(usualFontSize);
    // Unhinted letters are as wide on paper as on the screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    // A search of the file would not find a word whose "fi" had become one sign.
    font.setStyleStrategy(QFont::PreferNoShaping);
    auto document = std::make_unique<SealedDocument>();
    document->setUndoRedoEnabled(false);
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    // Must come before setHtml, since Qt applies the default style sheet while it reads the HTML.
    document->setDefaultStyleSheet(style);
    document->setHtml("<body>" + html + "</body>");
    document->setTextWidth(textWidth);
    return document;
}

// With levels at 4, four frames within one another pass and a fifth gives true. The recursion goes
// no further than that fifth one.
bool nestsDeeperThan(const QTextFrame& frame, int levels) {
    return std::ranges::any_of(frame.childFrames(), [&](const QTextFrame* inner) {
        return levels == 0 || nestsDeeperThan(*inner, levels - 1);
    });
}

void paintBand(QPainter& painter, const QTextDocument& document, const Pages::Band& band, qreal top) {
    // A page without a repeated head has a band from 0 to 0 there.
    if (band.height() <= 0) return;
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own would otherwise take the desktop's, which is light in a
    // dark theme.
    context.palette.setColor(QPalette::Text, Qt::black);
    // What only touches the band would be drawn too: unseen, but found by a search of the file.
    constexpr qreal hair = 0.1;
    context.clip = QRectF(0, band.top + hair, document.size().width(), band.height() - 2 * hair);
    painter.save();
    painter.translate(margins.left(), margins.top() + top);
    // Figures too long for their columns widen the table; it is then narrowed to the page rather than cut off.
    painter.scale(std::min<qreal>(1, textWidth / document.size().width()), 1);
    painter.translate(0, -band.top);
    // The context's clip lets the layout pass over blocks outside the band; the painter's clip
    // cuts those that straddle its edge.
    painter.setClipRect(context.clip, Qt::IntersectClip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

// body_ is built from style_, so style_ must stay declared before it. There are no pages yet:
// count() is 0 until layOut fills them.
Pages::Pages(const Printout& printout)
    : title_(toQt(printout.title)),
      style_(toQt(printout.style)),
      footer_(toQt(printout.footer)),
      body_(documentOf(style_, toQt(printout.body))) {}

Pages::~Pages() = default;

Result<std::shared_ptr<const Pages>> Pages::layOut(const Printout& printout) {
    auto pages = std::make_shared<Pages>(printout);
    // Measured with the largest numbers, in case the longer text wraps onto another line.
    const std::unique_ptr<QTextDocument> footer = pages->footerOf(mostPages, mostPages);
    // Comes before size(), which has the whole document laid out.
    for (const QTextDocument* document : {pages->body_.get(), footer.get()})
        if (nestsDeeperThan(*document->rootFrame(), deepestTable)) return Error{"Tables are nested too deeply."};
    // A footer 30 high leaves 1030.5 - 10 - 30 = 990.5 for the body. One higher than 505.25 is
    // refused.
    const qreal room = textHeight - aboveFooter - footer->size().height();
    if (room < textHeight / 2) return Error{"The footer leaves no room on the page."};
    if (pages->body_->size().height() > room * mostPages) return Error{"The report is too long."};
    pages->pages_ = breakIntoPages(*pages->body_, room);
    return std::shared_ptr<const Pages>(std::move(pages));
}

std::unique_ptr<QTextDocument> Pages::footerOf(int page, int pages) const {
    return documentOf(style_, QString(footer_)
                                  .replace(toQt(Printout::pageMark), QString::number(page))
                                  .replace(toQt(Printout::pagesMark), QString::number(pages)));
}

void Pages::paint(QPainter& painter, int page) const {
    const Page& shown = pages_.at(page);
    paintBand(painter, *body_, shown.repeatedHead, 0);
    paintBand(painter, *body_, shown.content, shown.repeatedHead.height());
    const std::unique_ptr<QTextDocument> footer = footerOf(page + 1, count());
    const qreal height = footer->size().height();
    // The footer stands on the bottom margin: one 30 high begins 1000.5 below the top margin.
    paintBand(painter, *footer, {0, height}, textHeight - height);
}

Status Pages::printOn(QPagedPaintDevice& device) const {
    const Error failed{"The pages could not be printed."};
    QPainter painter;
    if (!painter.begin(&device)) return failed;
    // The smaller ratio keeps the whole sheet on the device and its proportions intact. A device
    // of 4961 by 7016 dots gives about 6.25.
    const qreal scale = std::min(device.width() / sheet.width(), device.height() / sheet.height());
    painter.scale(scale, scale);
    for (int page = 0; page < count(); ++page) {
        // begin has already opened the first page.
        if (page > 0 && !device.newPage()) return failed;
        paint(painter, page);
    }
    return painter.end() ? Status() : failed;
}

Status Pages::savePdf(const QString& path) const {
    // The PDF is completed in memory before the file is touched. QSaveFile then writes beside the
    // target and replaces it on commit; without a commit it drops what it wrote.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(title_);
    // No margins here, as paintBand adds them itself.
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()});
    TRY(printOn(writer));

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(pdf.data()) == pdf.size() && file.commit()) return {};
    return Error{(path + ": " + file.errorString()).toStdString()};
}

}  // namespace stock::preview
