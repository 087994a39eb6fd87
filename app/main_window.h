#pragma once

#include <QWidget>
#include <atomic>
#include <list>
#include <optional>
#include <vector>

#include "app/menu.h"
#include "app/workplace.h"
#include "platform/desktop/window_thread.h"

class QComboBox;
class QLayout;

namespace stock {

/// Shows the working context and the menu. Each chosen entry runs on a thread of its own, with its own connection and
/// the context as it stood then. Destroying the window ends them all.
class MainWindow : public QWidget {
public:
    MainWindow(Workplace workplace, std::vector<MenuEntry> menu);

    std::function<void()> closed = [] {};

private:
    QWidget* makeBanner() const;
    QLayout* makeContextPanel();
    WorkingContext chosenContext() const;
    void open(const MenuEntry& entry);
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Workplace workplace_;
    std::vector<MenuEntry> menu_;
    QComboBox* site_ = nullptr;
    QComboBox* entity_ = nullptr;
    QComboBox* period_ = nullptr;
    QWidget* list_ = nullptr;
    std::atomic<bool> exitConfirmed_ = false;
    std::optional<WindowThread> exitQuestion_;
    std::list<WindowThread> threads_;
};

}  // namespace stock
