#pragma once
// The about box, which is also the start-up splash: while the program loads it shows
// "Loading..." and closes itself shortly after the main window is up. It never stays above a
// message or a dialog: it hides for good as soon as one shows.

#include <QDialog>

class QLabel;
class QTimer;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Shows the box as a splash with its "Loading..." label, painted at once.
    void ShowAsSplash();
    // Starts the splash's own timer: the first tick hides the label, the second closes the box.
    void StartSplashTimer();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void SplashTimerTimer();

    QLabel* loadingLabel_;
    QTimer* splashTimer_;
    int ticks_ = 0;
};
