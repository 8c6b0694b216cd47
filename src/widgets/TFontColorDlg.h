#pragma once
// The font dialog of the option commands: the toolkit's font chooser with a colour button below
// it, because a view's look stores a font colour beside the font.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QToolButton;

class TFontColorDlg : public QDialog {
    Q_OBJECT

  public:
    TFontColorDlg(const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QFont SelectedFont() const;
    QColor SelectedColor() const { return color_; }
    // Sets the colour and shows it on the colour button.
    void SetColor(const QColor& color);

  private:
    void ColorBtnClick();

    QFontDialog* fontChooser_;
    QToolButton* colorBtn_;
    QColor color_;
};
