#pragma once
// The about box, which is also the start-up splash: while the program loads it shows
// "Loading..." and closes itself shortly after the main window is up.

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

    QLabel* LoadingLabel() const { return loadingLabel_; }

  private:
    void SplashTimerTimer();

    QLabel* loadingLabel_;
    QTimer* splashTimer_;
    int ticks_ = 0;
};
