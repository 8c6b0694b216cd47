/*
 * Turns a table of command rows into QActions, at most two per row (main menu and pop-up). The
 * actions are parented to the window and found again by object name. The constructor makes and
 * connects the items, and Place puts named items into a menu and hooks that menu's opening to
 * Update. Update checks every row's Visible and Checked rules against one snapshot from the state
 * callback. It also runs after each handler, unless the handler has destroyed the table.
 */
#include "mainwin/TCommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QWidget>

TCommandTable::TCommandTable(QWidget* window, std::vector<tCommand> rows,
                             std::function<tCommandState()> state)
    : QObject(window), window_(window), rows_(std::move(rows)), state_(std::move(state)) {
    // One exclusive group per menu: slot 0 for main-menu items, slot 1 for pop-up items. Each is
    // made on its first Radio row, so all Radio rows of one menu share a group.
    QActionGroup* groups[2] = {nullptr, nullptr};
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const tCommand& row = rows_[index];
        // A row without a caption makes no item but stays in rows_, so Update still applies its
        // rules to a same-named item found under the window.
        if (row.Caption == nullptr) {
            continue;
        }
        for (const bool popup : {false, true}) {
            const char* name = popup ? row.Pop : row.Main;
            // An empty name means the row has no item in this menu.
            if (*name == '\0') {
                continue;
            }
            auto* item = new QAction(
                QString(popup && row.PopCaption != nullptr ? row.PopCaption : row.Caption),
                window_);
            item->setObjectName(name);
            // Only rows with a Checked rule are checkable; Update sets their state.
            item->setCheckable(row.Checked != nullptr);
            if (row.Radio) {
                QActionGroup*& group = groups[popup ? 1 : 0];
                group = group != nullptr ? group : new QActionGroup(window_);
                group->addAction(item);
            }
            if (row.HelpContext > 0) {
                item->setProperty("HelpContext", row.HelpContext);
            }
            if (*row.Keys != '\0') {
                // listFromString splits the "; "-separated list.
                item->setShortcuts(QKeySequence::listFromString(row.Keys));
                if (popup) {
                    // The pop-up item shows the key; its main-menu twin owns it, so they never
                    // clash.
                    item->setShortcutContext(Qt::WidgetShortcut);
                } else {
                    // Kept on the window so the keys still work while the top menu is hidden.
                    window_->addAction(item);
                }
            }
            // The item is still made, named and placeable, just disabled.
            if (!row.Handler) {
                item->setEnabled(false);
                continue;
            }
            // Captures the row's index, not a reference; rows_ is not resized after construction,
            // so the index stays valid.
            connect(item, &QAction::triggered, this, [this, index] {
                // The handler may destroy this table; the guard then reads null and Update is
                // skipped.
                QPointer<TCommandTable> guard(this);
                rows_[index].Handler();
                if (guard) {
                    Update();
                }
            });
        }
    }
}

void TCommandTable::Place(QMenu* menu, std::initializer_list<const char*> items) {
    for (const char* name : items) {
        // For "-Name", name + 1 skips the dash, so the separator is named "Name".
        if (*name == '-') {
            menu->addSeparator()->setObjectName(name + 1);
        } else {
            menu->addAction(Item(name));
        }
    }
    connect(menu, &QMenu::aboutToShow, this, &TCommandTable::Update);
}

void TCommandTable::Update() {
    // One state snapshot serves every rule in this pass.
    const tCommandState state = state_();
    for (const tCommand& row : rows_) {
        for (const char* name : {row.Main, row.Pop}) {
            QAction* item = *name != '\0' ? Item(name) : nullptr;
            if (item == nullptr) {
                continue;
            }
            if (row.Visible != nullptr) {
                item->setVisible(row.Visible(state));
            }
            if (row.Checked != nullptr) {
                item->setChecked(row.Checked(state));
            }
        }
    }
}

QAction* TCommandTable::Item(const char* name) const {
    // A recursive search by object name that returns the first match or null, so item names must
    // be unique under the window.
    return window_->findChild<QAction*>(name);
}
