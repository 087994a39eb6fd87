#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/report/output.h"

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace stock::preview {

/// A printout on sheets of A4, laid out once, so that the screen, a printer and a file all show the same.
///
/// A page ends between two rows of a table that has a <thead>, and the next repeats that head; not before a row whose
/// first cell is empty, which goes with the row above. Any other table, and a paragraph, stays whole unless it is
/// longer than a page.
class Pages {
public:
    /// In the pixels of the style sheet, 96 to the inch.
    static constexpr QSizeF sheet{793.7, 1122.5};

    /// A stretch of the body, which is laid out as one long strip.
    struct Band {
        qreal top = 0;
        qreal bottom = 0;
        qreal height() const { return bottom - top; }
    };
    struct Page {
        Band repeatedHead;
        Band content;
    };

    static Result<std::shared_ptr<const Pages>> layOut(const Printout& printout);
    explicit Pages(const Printout& printout);
    ~Pages();

    const QString& title() const { return title_; }
    int count() const { return static_cast<int>(pages_.size()); }
    /// Pages count from 0. The sheet's corner is at the painter's origin.
    void paint(QPainter& painter, int page) const;

    Status printOn(QPagedPaintDevice& device) const;
    /// A file that was there stays as it is unless the new one is complete.
    Status savePdf(const QString& path) const;

private:
    std::unique_ptr<QTextDocument> footerOf(int page, int pages) const;

    QString title_;
    QString style_;
    QString footer_;
    std::unique_ptr<QTextDocument> body_;
    std::vector<Page> pages_;
};

}  // namespace stock::preview
