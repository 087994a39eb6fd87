#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stock {

/// Works the real widgets with real key and mouse events, and reads them as the user does.
///
/// Make it before any widget. It starts Qt on an unseen screen of 1366 by 768, which needs no display.
/// A control goes by its name and is looked for in the window that has the keyboard. One that is not on the screen
/// throws, and so does a program that never comes to rest; either fails the test.
class Typist {
public:
    Typist();

    /// Types the text and presses the keys named in braces, without a pause: "{Ins}BOLT{Tab}5{Alt+A}{Enter}". Then it
    /// waits until all is idle.
    Typist& keys(std::string_view script);
    /// The same without waiting, for while a thread is busy.
    Typist& keysAhead(std::string_view script);
    /// Presses Tab until the control has the focus.
    Typist& tabTo(std::string_view control);
    Typist& click(std::string_view control);
    Typist& click(QWidget& widget, QPoint at);
    Typist& doubleClick(QWidget& widget, QPoint at);
    /// Shows the window and gives it the keyboard, as the desktop would.
    Typist& turnTo(QWidget& window);

    /// Until every window thread waits for the user and has acted on all input.
    Typist& settle();
    /// Until the condition holds, whatever the threads do.
    Typist& waitUntil(const std::function<bool()>& condition);

    /// The one that has the keyboard.
    QWidget& window() const;
    std::string title() const;
    /// The text of the message box with "|" between its lines; empty when the window is no box.
    std::string message() const;
    std::string focus() const;

    bool sees(std::string_view control) const;
    QWidget& widget(std::string_view control) const;
    /// What an entry, a display, a label, a drop list or a button reads.
    std::string text(std::string_view control) const;
    /// The cells on the screen under a list's column, counted from 0 with the hidden ones.
    std::vector<std::string> column(int index, std::string_view list = "?LIST") const;
    /// Negative when no row is.
    int highlightedRow(std::string_view list = "?LIST") const;
    /// What is wrong with the window's layout: controls that overlap, leave the window or cut their caption, and a
    /// window larger than the screen.
    std::vector<std::string> layoutFaults() const;

    /// Saves the window as NAME.png in the folder that STOCK_SCREENSHOTS names, if it is set.
    Typist& screenshot(std::string_view name);

private:
    void press(const QString& key);
    void type(QChar character);
    void runEvents();

    /// In the order in which they last had the keyboard.
    QList<QPointer<QWidget>> visited_;
};

}  // namespace stock
