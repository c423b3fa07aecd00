// Repaint of a StyledButton in the program's look and of an XP_ProgressBar, each against the
// Qt widget of the same size repainted in the same run (QPushButton, QProgressBar).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "buttons/button_enums.h"
#include "buttons/styled_button.h"
#include "buttons/xp_progress_bar.h"

namespace {

// A shown window holding one widget of the given size.
template <class W>
struct Hosted {
    // The window is 8 pixels larger each way than the widget placed at (4, 4), which leaves a
    // 4-pixel margin all round: a 120 x 36 button sits in a 128 x 44 window. A QApplication must
    // exist before this runs, as for any QWidget.
    explicit Hosted(QSize size) : window(std::make_unique<QWidget>()) {
        widget = new W(window.get());
        widget->setGeometry(QRect(QPoint(4, 4), size));
        window->resize(size + QSize(8, 8));
        window->show();
        // Handles the events that showing has already queued, so that they don't fall into the
        // timed loop.
        QCoreApplication::processEvents();
    }
    // Owns the widget too, as its Qt parent; the raw pointer below is valid only as long as this
    // window.
    std::unique_ptr<QWidget> window;
    W* widget = nullptr;
};

template <class W>
void repaintLoop(benchmark::State& state, W* widget) {
    // repaint() paints before it returns, whereas update() would only queue a paint event and
    // merge repeated requests. It does nothing on a hidden widget, hence the shown window.
    for ([[maybe_unused]] auto _ : state)
        widget->repaint();
}

void BM_StyledButtonRepaint(benchmark::State& state) {
    Hosted<buttons::StyledButton> host(QSize(120, 36));
    buttons::StyledButton* b = host.widget;
    b->InitNew();
    b->setCaption(QStringLiteral("Save"));
    b->setButtonStyle(buttons::sb_XP);
    b->setGradientColor(0xFFFFFF);
    b->setGradientMode(buttons::sb_Bottom2Top);
    b->setBackColor(0x8080FF);
    repaintLoop(state, b);
}

void BM_QPushButtonRepaint(benchmark::State& state) {
    Hosted<QPushButton> host(QSize(120, 36));
    host.widget->setText(QStringLiteral("Save"));
    repaintLoop(state, host.widget);
}

void BM_XPProgressBarRepaint(benchmark::State& state) {
    Hosted<buttons::XP_ProgressBar> host(QSize(300, 24));
    host.widget->setValue(37);
    repaintLoop(state, host.widget);
}

void BM_QProgressBarRepaint(benchmark::State& state) {
    Hosted<QProgressBar> host(QSize(300, 24));
    // Within QProgressBar's default range of 0 to 100, so the bar is drawn partly filled.
    host.widget->setValue(37);
    repaintLoop(state, host.widget);
}

}  // namespace

BENCHMARK(BM_StyledButtonRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPushButtonRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XPProgressBarRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QProgressBarRepaint)->Unit(benchmark::kMicrosecond);
