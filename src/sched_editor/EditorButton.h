#pragma once
// The schedule editor's push buttons: named, with a hint, and never a default button.

#include <QPushButton>

inline QPushButton* EditorButton(const char* name, const QString& text, const QString& hint,
                                 QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Enter belongs to the event field and the year panel, never to a default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
