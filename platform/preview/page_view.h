#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>

#include "platform/preview/pages.h"

namespace stock::preview {

/// The sheets, one below the other. The arrows scroll, PageUp and PageDown turn a page, Home and End go to the first
/// and the last, + and - zoom.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(std::shared_ptr<const Pages> pages);

    /// The one in the middle of the view.
    int page() const;
    void zoomBy(int steps);

    std::function<void()> moved = [] {};

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int across, int down) override;

    QSize sheetSize() const;
    int pitch() const;
    void fitScrollBars();
    void turnTo(int page);

    std::shared_ptr<const Pages> pages_;
    int zoomSteps_ = 0;
};

}  // namespace stock::preview
