// SPDX-License-Identifier: GPL-3.0-or-later
// The figure leaving the window with every display box ticked and the grid on: the copy (the
// rendering at twice the size onto the clipboard, and the PNG encoding that a program pasting
// it asks for), and each kind of file it is saved as.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "BenchWindow.h"
#include "platform/output/FigureExport.h"
#include "print/FigureOut.h"

namespace {

struct FigureWindow : ShownWindow {
    FigureWindow()
    {
        tickEveryDisplayBox();
        f.Command4.click();
        presentFrame();
    }
};

// The rendering alone, onto the clipboard.
void CopyFigureToClipboard(benchmark::State& state)
{
    FigureWindow w;
    for (auto _ : state)
        copyFigure(w.f);
}
BENCHMARK(CopyFigureToClipboard)->Unit(benchmark::kMillisecond);

void CopyFigureAsPng(benchmark::State& state)
{
    FigureWindow w;
    for (auto _ : state) {
        copyFigure(w.f);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QGuiApplication::clipboard()->image().save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(CopyFigureAsPng)->Unit(benchmark::kMillisecond);

void SaveFigure(benchmark::State& state, FigureFormat format)
{
    FigureWindow w;
    QTemporaryDir dir;
    const FigurePath file{dir.filePath(QStringLiteral("figure")).toStdString() + endingOf(format),
                          format};
    for (auto _ : state) {
        if (!saveFigure(w.f.gamen, file).written)
            state.SkipWithError("the figure could not be saved");
    }
}
BENCHMARK_CAPTURE(SaveFigure, Png, FigureFormat::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFigure, Svg, FigureFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFigure, Pdf, FigureFormat::Pdf)->Unit(benchmark::kMillisecond);

}  // namespace
