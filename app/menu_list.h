#pragma once

#include <QListWidget>
#include <functional>
#include <vector>

#include "app/menu.h"

namespace stock {

/// The menu's entries under their headings. Enter, a click or an entry's number chooses it.
class MenuList : public QListWidget {
public:
    MenuList(const std::vector<MenuEntry>& entries, std::function<void(std::size_t entry)> chosen);

    QSize sizeHint() const override;

private:
    void choose(QListWidgetItem* item);
    void keyPressEvent(QKeyEvent* event) override;

    std::function<void(std::size_t)> chosen_;
    std::vector<QListWidgetItem*> entries_;
};

}  // namespace stock
