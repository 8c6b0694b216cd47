/*
 * Builds a dialog that embeds the toolkit's font chooser as a plain child and adds a colour button
 * whose icon is a swatch of the current colour. The colour is held in color_ apart from the
 * chooser, since the chooser has no colour; after an accepted exec the caller reads SelectedFont
 * and SelectedColor.
 */
#include "widgets/TFontColorDlg.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

TFontColorDlg::TFontColorDlg(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TheFontDialog");
    setWindowTitle("Font");

    // The chooser lives inside this dialog, so it gets no buttons or window of its own.
    fontChooser_ = new QFontDialog(this);
    fontChooser_->setObjectName("FontChooser");
    fontChooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Without this flag the chooser would be a separate top-level window instead of sitting in the
    // layout.
    fontChooser_->setWindowFlags(Qt::Widget);
    fontChooser_->setCurrentFont(font);

    auto* colorLabel = new QLabel("&Color:", this);
    colorBtn_ = new QToolButton(this);
    colorBtn_->setObjectName("ColorBtn");
    colorBtn_->setToolTip("Choose the colour of the text");
    colorBtn_->setIconSize(QSize(40, 14));
    colorLabel->setBuddy(colorBtn_);
    connect(colorBtn_, &QToolButton::clicked, this, &TFontColorDlg::ColorBtnClick);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout();
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorBtn_);
    colorRow->addStretch(1);
    colorRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChooser_, 1);
    layout->addLayout(colorRow);

    // Last, because SetColor paints into the button's 40 by 14 icon size set above.
    SetColor(color);
}

QFont TFontColorDlg::SelectedFont() const {
    return fontChooser_->currentFont();
}

void TFontColorDlg::SetColor(const QColor& color) {
    color_ = color;
    QPixmap swatch(colorBtn_->iconSize());
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrinking by one pixel keeps the outline inside the pixmap's right and bottom edges.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    colorBtn_->setIcon(QIcon(swatch));
}

void TFontColorDlg::ColorBtnClick() {
    const QColor chosen = QColorDialog::getColor(color_, this, "Text Color");
    // A cancelled colour dialog returns an invalid colour, which leaves the old one.
    if (chosen.isValid()) {
        SetColor(chosen);
    }
}
