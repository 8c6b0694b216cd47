// The windowed program: splash, progress window, title, main window, event loop.
#include <QApplication>

#include "mainwin/TVelmarCalendarForm.h"
#include "widgets/TAboutBox.h"
#include "widgets/TProgressDlg.h"
#include "widgets/WidgetPrompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WidgetPrompts prompts;
    InstallPrompts(&prompts);

    TAboutBox splash;
    splash.ShowAsSplash();
    TProgressDlg progress;
    // The name only, not a display name: Qt would append a display name to every dialog's
    // caption (" Error/Warning — Velmar Calendar"), and the captions are meant as written.
    QApplication::setApplicationName("Velmar Calendar");

    int result = 0;
    {
        TVelmarCalendarForm form(&progress);
        form.show();
        splash.StartSplashTimer();
        result = QApplication::exec();
    }
    InstallPrompts(nullptr);
    return result;
}
