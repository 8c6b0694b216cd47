/*
 * Supplies the in-place editor of a names grid cell: a frameless line edit whose validator takes
 * MaxNameLength, filled from the cell's edit-role text.
 */
#include "names_editor/TNameCellDelegate.h"

#include <QLineEdit>

#include "model/NamesTable.h"
#include "names_editor/TNameValidator.h"

QWidget* TNameCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                         const QModelIndex& /*index*/) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("NameCellEdit");
    editor->setFrame(false);
    editor->setValidator(new TNameValidator(static_cast<int>(MaxNameLength), editor));
    return editor;
}

void TNameCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The validator is the child that createEditor gave the edit; it is told the stored text's
    // length before setText puts that text in.
    if (auto* validator = edit->findChild<TNameValidator*>()) {
        validator->AllowLength(static_cast<int>(text.size()));
    }
    edit->setText(text);
}
