/*
 * A progress window that a print job drives through its tPrintProgress calls. Start sets the
 * title, status, step count and whether Cancel shows, then centres and shows the window. Step
 * advances the bar by one and repaints at once, and Finish marks the job done and closes the
 * window. Until Finish, closing and Escape become a Cancel click, or do nothing when Cancel is
 * hidden, so the window stays up for the whole job.
 */
#include "printing/TPPPrnPrgDlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

TPPPrnPrgDlg::TPPPrnPrgDlg(std::function<void()> onCancel, QWidget* parent)
    : QDialog(parent), onCancel_(std::move(onCancel)) {
    // A title and a frame, but no system buttons: the job ends through Cancel or by itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName("TPPPrnPrgDlg");
    setWindowTitle("Print Progress");
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    lblStatus = new QLabel(frame);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    lblPageNumber = new QLabel(frame);
    lblPageNumber->setObjectName("lblPageNumber");
    lblPageNumber->setAlignment(Qt::AlignCenter);
    ProgBar = new QProgressBar(frame);
    ProgBar->setObjectName("ProgBar");
    ProgBar->setTextVisible(false);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(lblStatus);
    inner->addWidget(lblPageNumber);
    inner->addWidget(ProgBar);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (onCancel_) {
            onCancel_();
        }
    });
    setMinimumWidth(320);
}

void TPPPrnPrgDlg::Start(const QString& title, const QString& status, int steps, bool showCancel) {
    setWindowTitle(title);
    lblStatus->setText(status);
    ProgBar->setRange(0, steps);
    ProgBar->setValue(0);
    if (!showCancel) {
        btnCancel->hide();
        // Without Cancel the height is fixed at 98 px at 96 dpi, scaled by the logical dpi: at 144
        // dpi that is 147.
        setFixedHeight(98 * logicalDpiY() / 96);
    }
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the primary screen's available area; with no screen the window keeps its
        // default position.
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

void TPPPrnPrgDlg::Step(const QString& pageText) {
    lblPageNumber->setText(pageText);
    ProgBar->setValue(ProgBar->value() + 1);
    // repaint paints at once rather than queuing a paint event, so the new page line and bar show
    // even if the event loop does not run between steps.
    repaint();
}

void TPPPrnPrgDlg::Finish() {
    // The flag is set before close(), which otherwise closeEvent would turn into a Cancel.
    finished_ = true;
    close();
}

void TPPPrnPrgDlg::closeEvent(QCloseEvent* event) {
    // Window managers may still offer a close button: closing during a job means Cancel.
    if (!finished_) {
        event->ignore();
        if (!btnCancel->isHidden()) {
            btnCancel->click();
        }
        return;
    }
    QDialog::closeEvent(event);
}

void TPPPrnPrgDlg::reject() {
    // Escape is Cancel too; the job closes the window when it stops.
    if (!finished_) {
        if (!btnCancel->isHidden()) {
            btnCancel->click();
        }
        return;
    }
    QDialog::reject();
}
