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
    FontChooser = new QFontDialog(this);
    FontChooser->setObjectName("FontChooser");
    FontChooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    FontChooser->setWindowFlags(Qt::Widget);
    FontChooser->setCurrentFont(font);

    auto* colorLabel = new QLabel("&Color:", this);
    ColorBtn = new QToolButton(this);
    ColorBtn->setObjectName("ColorBtn");
    ColorBtn->setToolTip("Choose the colour of the text");
    ColorBtn->setIconSize(QSize(40, 14));
    colorLabel->setBuddy(ColorBtn);
    connect(ColorBtn, &QToolButton::clicked, this, &TFontColorDlg::ColorBtnClick);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout();
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(ColorBtn);
    colorRow->addStretch(1);
    colorRow->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontChooser, 1);
    layout->addLayout(colorRow);

    SetColor(color);
}

QFont TFontColorDlg::SelectedFont() const {
    return FontChooser->currentFont();
}

void TFontColorDlg::SetColor(const QColor& color) {
    color_ = color;
    QPixmap swatch(ColorBtn->iconSize());
    swatch.fill(color);
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    ColorBtn->setIcon(QIcon(swatch));
}

void TFontColorDlg::ColorBtnClick() {
    const QColor chosen = QColorDialog::getColor(color_, this, "Text Color");
    if (chosen.isValid()) {
        SetColor(chosen);
    }
}
