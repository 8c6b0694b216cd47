// The engine without widgets, as vkcal runs it: a QGuiApplication on the offscreen platform lays
// out a document and writes it to PDF; no progress window is made.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "printing/tPagePrinterEngine.h"

namespace {

TEST(HeadlessPrintTest, LaysOutAndWritesAPdfWithoutWidgets) {
    QTemporaryDir dir;
    tPagePrinterEngine engine(FallbackGeometry);
    engine.SetMeasureUnit(muMillimeters);
    engine.SetTitle("Headless");
    engine.SetHeader("Page {$PAGE}");
    engine.SetHeaderFormat("^150");
    engine.SetTableFormat("<40|<80");
    engine.BeginDoc();
    for (int i = 0; i < 200; i++) {
        engine.WriteTableCells({QString::number(i), "Miami at Dallas"});
        engine.NewLine();
    }
    engine.EndDoc();
    EXPECT_GT(engine.PageCount(), 1);
    engine.SetPdfFileName(dir.filePath("headless.pdf"));
    EXPECT_EQ(engine.Print(), tPrintResult::Printed);  // ShowProgress is on: no window, no crash
    EXPECT_GT(QFileInfo(dir.filePath("headless.pdf")).size(), 1000);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
