/*
 * Shows a report in a window from which it can be zoomed, printed or saved, and reports whether it
 * was put out. present has the pages laid out and gives them to a PreviewWindow, whose buttons
 * open dialogs. Accepting a dialog runs its output function, and finish either records success and
 * closes the window or shows a warning and leaves it open for another try. The window writes to a
 * local variable of present, so it must not outlive that call.
 */
#include "platform/preview/preview.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "platform/desktop/look.h"
#include "platform/desktop/window_thread.h"
#include "platform/preview/page_view.h"

namespace stock {
namespace {

using desktop::captionOf;
using preview::Pages;

constexpr int margin = 10;
/// For the window's own frame and title.
constexpr QSize frameAllowance{16, 48};

/// Its dialogs are opened, never run: they hold up this window and those beneath it, and no other thread's.
class PreviewWindow : public QDialog {
public:
    // view_ is made from the member, as the parameter has been moved from by then; pages_ must
    // therefore stay declared before view_.
    PreviewWindow(std::shared_ptr<const Pages> pages, bool mayPrint, PrintOutcome& outcome, QWidget* beneath)
        : QDialog(beneath), pages_(std::move(pages)), outcome_(outcome), view_(new preview::PageView(pages_)) {
        setWindowTitle(pages_->title());
        auto* whole = new QVBoxLayout(this);
        whole->setContentsMargins({});
        whole->setSpacing(0);
        whole->addWidget(view_);
        whole->addLayout(buttonBar(mayPrint));
        view_->setFocus();
        resize(sizeHint().boundedTo(screen()->availableSize() - frameAllowance));
    }

private:
    QLayout* buttonBar(bool mayPrint) {
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(margin, margin, margin, margin);
        bar->setSpacing(desktop::textPadding);
        bar->addWidget(button("?ZOOMOUT", "\u2212", [this] { view_->zoomBy(-1); }));
        bar->addWidget(button("?ZOOMIN", "+", [this] { view_->zoomBy(1); }));
        bar->addWidget(pageNumber());
        bar->addStretch();
        // Without these two buttons nothing can call finish, so the outcome stays LookedAt.
        if (mayPrint) {
            QPushButton* print = button("?PRINT", "&Print...", [this] { askForPrinter(); });
            bar->addWidget(print);
            bar->addWidget(button("?SAVE", "&Save as PDF...", [this] { askForFile(); }));
            print->setDefault(true);
        }
        bar->addWidget(button("?EXIT", "E&xit", [this] { close(); }));
        return bar;
    }

    QPushButton* button(const char* name, const char* caption, std::function<void()> action) {
        auto* made = new QPushButton(captionOf(caption), this);
        made->setObjectName(name);
        // Buttons in a QDialog are auto-default unless told otherwise, and would take Enter away
        // from Print when focused.
        made->setAutoDefault(false);
        // A click leaves the focus on the pages, so the arrow and page keys go on working after a
        // zoom.
        made->setFocusPolicy(Qt::TabFocus);
        made->setFixedSize(desktop::widthFor(made->text()) + 2 * margin, desktop::lineHeight());
        connect(made, &QPushButton::clicked, this, std::move(action));
        return made;
    }

    QLabel* pageNumber() {
        auto* label = new QLabel;
        label->setObjectName("?PAGE");
        label->setIndent(margin);
        view_->moved = [this, label] {
            label->setText(QString("%1 %2 %3 %4")
                               .arg(captionOf("Page"), QString::number(view_->page() + 1), captionOf("of"),
                                    QString::number(pages_->count())));
        };
        // Nothing has scrolled yet, so the first text is set by hand.
        view_->moved();
        return label;
    }

    void askForPrinter() {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(pages_->title());
        printer->setPageSize(QPageSize(QPageSize::A4));
        // Makes the device's width and height those of the whole sheet, since the pages bring
        // their own margins.
        printer->setFullPage(true);
        auto* dialog = new QPrintDialog(printer.get(), this);
        // A document counts as printed only as a whole.
        dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
        // The function shares the printer, which has to live on after this method returns with the
        // dialog still open.
        ask(*dialog, [this, printer]() -> Status {
            TRY(pages_->printOn(*printer));
            if (printer->printerState() == QPrinter::Error) return Error{"The printer did not take the pages."};
            return {};
        });
    }

    void askForFile() {
        auto* dialog = new QFileDialog(this, captionOf("Save as PDF"), {}, "PDF (*.pdf)");
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix("pdf");
        // Characters that may not suit a file name become hyphens: "Stock: 01/02" is offered as
        // "Stock- 01-02.pdf".
        dialog->selectFile(QString(pages_->title()).replace(QRegularExpression(R"([^\w -])"), "-") + ".pdf");
        ask(*dialog, [this, dialog] { return pages_->savePdf(dialog->selectedFiles().value(0)); });
    }

    // Returns at once; output runs later, on acceptance. Cancelling emits finished but not
    // accepted, so it leaves the outcome and the window as they were.
    void ask(QDialog& dialog, std::function<Status()> output) {
        connect(&dialog, &QDialog::accepted, this, [this, output = std::move(output)] { finish(output()); });
        // Deletion waits for the event loop, so output can still read the chosen file from the
        // dialog.
        connect(&dialog, &QDialog::finished, &dialog, &QObject::deleteLater);
        dialog.open();
    }

    void finish(const Status& output) {
        if (output) {
            outcome_ = PrintOutcome::Printed;
            // Queued because this still runs inside a signal of a dialog that is a child of this
            // window.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        auto* box = new QMessageBox(QMessageBox::Warning, captionOf("Warning"), captionOf(output.error().message),
                                    QMessageBox::Ok, this);
        // The message may hold a path, in which a character such as < must not be read as markup.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }

    std::shared_ptr<const Pages> pages_;
    PrintOutcome& outcome_;
    preview::PageView* view_;
};

}  // namespace

Result<PrintOutcome> PreviewOutput::present(const Printout& printout, bool mayPrint) {
    // Made and let go of on the GUI thread, to which its fonts belong.
    Result<std::shared_ptr<const Pages>> pages = Error{"There is no desktop to show the report on."};
    onGuiThread([&](QWidget*) { pages = Pages::layOut(printout); });
    if (!pages) return pages.error();
    PrintOutcome outcome = PrintOutcome::LookedAt;
    // Moved rather than copied, so that present keeps no share to let go of on the calling thread.
    showOnDesktop([&](QWidget* beneath) { return new PreviewWindow(std::move(*pages), mayPrint, outcome, beneath); });
    return outcome;
}

}  // namespace stock
