// The preview widget: paper size at a zoom, zoom to fit (never below 10 %), the shown page drawn
// through the same runs the printer gets, and the painting edge cases.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "PrintingTestSupport.h"
#include "printing/TPagePrinter.h"

namespace {

// Builds a two-page report on a fixed 300 dpi printer, with one-inch left and top margins and
// "First page" and "Second page" as the only text. Every test here starts from this, so the page
// counts and texts they check come from these calls.
std::unique_ptr<TPagePrinter> Preview(int dpi = 300) {
    auto preview = std::make_unique<TPagePrinter>(nullptr, FixedPrinter(dpi));
    tPagePrinterEngine& engine = preview->Engine();
    engine.SetMeasureUnit(muInches);
    engine.SetMarginLeft(1);
    engine.SetMarginTop(1);
    engine.SetFont({QFont("Arial", 10), Qt::black});
    engine.BeginDoc();
    engine.WriteLine("First page");
    engine.NewPage();
    engine.WriteLine("Second page");
    engine.EndDoc();
    preview->resize(600, 500);
    return preview;
}

TEST(PreviewTest, PaperSizeFollowsTheZoom) {
    auto preview = Preview();
    const int dpi = preview->logicalDpiX();
    // Right after EndDoc, before any zoom call, the widget shows the report at 25 %.
    EXPECT_EQ(preview->ZoomPercent(), 25);
    preview->SetZoomPercent(100);
    // At 100 % the shown paper is letter size in screen pixels, 8.5 by 11 inches times the logical
    // dpi; at 96 dpi that is 816 by 1056.
    EXPECT_EQ(preview->PreviewPageSize(), QSize(qRound(8.5 * dpi), 11 * dpi));
    preview->SetZoomPercent(50);
    EXPECT_EQ(preview->PreviewPageSize().width(), qRound(8.5 * dpi * 0.5));
    // UnitsToPreview turns a length in the engine's measure unit (inches here) into preview pixels
    // at the current zoom: at 96 dpi and 50 %, one inch is 48 pixels.
    EXPECT_EQ(preview->UnitsToPreview(1.0), qRound(dpi * 0.5));
    // A zoom of zero is not refused but raised to the 10 % floor.
    preview->SetZoomPercent(0);
    EXPECT_EQ(preview->ZoomPercent(), 10);
}

TEST(PreviewTest, ZoomToFitUsesTheWindowAndNeverGoesBelowTenPercent) {
    auto preview = Preview();
    const int dpi = preview->logicalDpiX();
    // Whole page fits the height: the page may not exceed the widget's height but must fill more
    // than three quarters of it, so a fit that is far too small also fails.
    preview->ZoomToWholePage();
    const QSize page = preview->PreviewPageSize();
    EXPECT_LE(page.height(), preview->height());
    EXPECT_GT(page.height(), preview->height() * 3 / 4);
    preview->ZoomToPageWidth();
    EXPECT_LE(preview->PreviewPageSize().width(), preview->width());
    EXPECT_GT(preview->PreviewPageSize().width(), preview->width() * 3 / 4);
    // In a 20 by 20 window the fit would fall far below 10 %, so the floor decides; at 96 dpi the
    // width is then 8.5 × 96 × 0.1 = 81.6, rounded to 82.
    preview->resize(20, 20);
    preview->ZoomToWholePage();
    EXPECT_EQ(preview->ZoomPercent(), 10);
    EXPECT_EQ(preview->PreviewPageSize().width(), qRound(8.5 * dpi * 0.1));
}

TEST(PreviewTest, TheShownPageIsDrawnWithThePrintersRunsScaled) {
    auto preview = Preview();
    preview->SetZoomPercent(100);
    preview->SetShowMargins(true);
    // The shown page is chosen through the engine's page number, so only page 2's text should
    // reach the device.
    preview->Engine().SetPageNumber(2);
    // The recording device stands in for the screen at 96 dpi and keeps every text run painted on
    // it, with its baseline.
    tRecordingPaintDevice device(96, QSize(1200, 1300));
    {
        QPainter painter(&device);
        preview->PaintPreview(painter, QSize(1200, 1300));
    }
    const std::vector<tTextRun>& texts = device.Engine().Texts;
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Second page");
    // Page pixels at 300 dpi shown at the screen's resolution: the left margin is one inch in.
    const QSize page = preview->PreviewPageSize();
    // The page is centred across the area; at 96 dpi and 100 % the page is 816 wide, so x0 = (1200
    // − 816) / 2 = 192. The division is done in int before it becomes double.
    const double x0 = (1200 - page.width()) / 2;
    // The engine's runs are in 300 dpi printer pixels; this factor brings them to screen pixels
    // (0.32 at 96 dpi).
    const double scale = preview->logicalDpiX() / 300.0;
    // The expected x adds the centring offset, a quarter-inch preview border, one pixel, and the
    // engine's left margin in printer pixels scaled to the screen. If that margin is 300 pixels at
    // 96 dpi, this gives 192 + 24 + 1 + 96 = 313.
    EXPECT_NEAR(texts[0].Baseline.x(),
                x0 + preview->UnitsToPreview(0.25) + 1 + preview->Engine().LeftMarginPx() * scale,
                0.5);
}

TEST(PreviewTest, PaintingSurvivesTinyAreasAndGradients) {
    auto preview = Preview();
    preview->SetGradientBackground(true);
    preview->SetColor(QColor(200, 100, 50));
    // These sizes include areas smaller than the page and its border. Only painting without
    // crashing is checked here.
    for (const QSize size : {QSize(1, 1), QSize(5, 2), QSize(300, 200)}) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        preview->PaintPreview(painter, size);
    }
    QImage image(10, 300, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        // With no shadow and a 10 % page in a 10 pixel wide image, the left column is still
        // background. The checks read the gradient's two ends: black in the top row and the colour
        // set above in the bottom row.
        preview->SetShadowOffset(0);
        preview->SetZoomPercent(10);
        preview->PaintPreview(painter, image.size());
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 299), QColor(200, 100, 50));
}

TEST(PreviewTest, ZoomLocationPlacesTheScrollBars) {
    auto preview = Preview();
    // The widget is shown so that its scroll bars get real ranges; hidden, their values would stay
    // at zero.
    preview->show();
    preview->SetZoomPercent(200);
    // At 200 % the page is larger than the 600 by 500 widget, so centring moves both bars away
    // from zero.
    preview->SetZoomLocation(zlCenter);
    EXPECT_GT(preview->horizontalScrollBar()->value(), 0);
    EXPECT_GT(preview->verticalScrollBar()->value(), 0);
    // The top locations pin the vertical bar to zero, and the left one pins the horizontal bar to
    // zero.
    preview->SetZoomLocation(zlTopCenter);
    EXPECT_EQ(preview->verticalScrollBar()->value(), 0);
    preview->SetZoomLocation(zlTopLeft);
    EXPECT_EQ(preview->horizontalScrollBar()->value(), 0);
}

}  // namespace
