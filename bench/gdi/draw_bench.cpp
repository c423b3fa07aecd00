// The cost of a grid cell's text, of a filled figure and of a control's background through
// the device context, each beside Qt's own painter doing the same on the same image (a painter
// opened per call, as each device-context call stands alone).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "gdi/pixel_fill.h"
#include "gdi/text.h"

namespace {

const QString kCell = QStringLiteral("Maintenance of the boiler room 12");

void DeviceContextCellText(benchmark::State& state) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The context stays open over all passes, so the font and background mode are set once,
    // outside the timing.
    gdi::DC dc(image);
    dc.SelectObject(gdi::CreateFont(QStringLiteral("Tahoma"), 8));
    dc.SetBkMode(gdi::TRANSPARENT);
    int y = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Left, top, right and bottom: 130 - 10 gives the 120 pixels of width that the painter's
        // cell below states directly.
        gdi::RECT cell{10, y, 130, y + 20};
        gdi::DrawText(
            dc, kCell, cell,
            gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_WORD_ELLIPSIS | gdi::DT_NOPREFIX);
        // Steps through 29 rows, 0 to 560, then 580 % 580 starts again at 0; the lowest cell ends
        // at 580, inside the 600-pixel image.
        y = (y + 20) % 580;
    }
}
BENCHMARK(DeviceContextCellText);

void QtPainterCellText(benchmark::State& state) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = gdi::toQFont(gdi::CreateFont(QStringLiteral("Tahoma"), 8));
    int y = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The painter ends with each pass, so its font and clip must be set again and are part of
        // the time.
        QPainter painter(&image);
        painter.setFont(font);
        const QRect cell(10, y, 120, 20);
        painter.setClipRect(cell);
        // The text is shortened inside the loop because DrawText is asked for its ellipsis on each
        // call too.
        painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(kCell, Qt::ElideRight, cell.width()));
        y = (y + 20) % 580;
    }
}
BENCHMARK(QtPainterCellText);

void DeviceContextEllipse(benchmark::State& state) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    gdi::DC dc(image);
    dc.SelectObject(gdi::CreateSolidBrush(gdi::RGB(255, 230, 160)));
    for ([[maybe_unused]] auto _ : state)
        dc.Ellipse(100, 100, 160, 140);
}
BENCHMARK(DeviceContextEllipse);

void QtPainterEllipse(benchmark::State& state) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    for ([[maybe_unused]] auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(160, 230, 255));
        // The outline's centre runs from 100.5 to 100.5 + 59 = 159.5 across and to 139.5 down, the
        // middles of pixels 100, 159 and 139: the box 100 to 160 by 100 to 140 without its right
        // and bottom edges.
        painter.drawEllipse(QRectF(100.5, 100.5, 59, 39));
    }
}
BENCHMARK(QtPainterEllipse);

// A control's surface newly grown to a grid's size takes its back colour.
const QRect kControlArea(0, 0, 800, 480);

void DeviceContextBackground(benchmark::State& state) {
    // Needs no first fill: the image is exactly the area's size, so each pass overwrites every
    // pixel.
    QImage image(kControlArea.size(), QImage::Format_RGB32);
    for ([[maybe_unused]] auto _ : state) {
        gdi::FillPixels(image, kControlArea, qRgb(212, 208, 200));
        // constBits does not detach the image, so no copy of the pixels enters the time.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DeviceContextBackground);

void QtPainterBackground(benchmark::State& state) {
    QImage image(kControlArea.size(), QImage::Format_RGB32);
    for ([[maybe_unused]] auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(kControlArea, QColor(212, 208, 200));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QtPainterBackground);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application is made, which reads the variable then; a platform already
    // named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv before the benchmark library parses the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
