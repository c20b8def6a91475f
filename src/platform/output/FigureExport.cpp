// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FigureExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <optional>

#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/canvas/Canvas.h"
#include "platform/output/FigureRendering.h"
#include "platform/output/WholeFile.h"

namespace {

// The window is laid out at 96 dots per inch: the files' pages have its size, and the figure's
// image twice as many dots.
constexpr int kWindowDpi = 96;
constexpr int kFigureDpi = kWindowDpi * kFigureScale;
constexpr double kInchesPerMetre = 1 / 0.0254;
// The title that a viewer of the file shows.
QString title()
{
    return QString::fromStdString(translated("Saving", "円周角", "the name of a saved figure"));
}

bool writePng(Canvas& canvas, QIODevice& file)
{
    QImage image = figureImage(canvas);
    const int dotsPerMetre = static_cast<int>(kFigureDpi * kInchesPerMetre + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image.save(&file, "PNG");
}

bool paintSvg(Canvas& canvas, QIODevice& file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setTitle(title());
    svg.setResolution(kWindowDpi);
    const QRect area(0, 0, canvas.width(), canvas.height());
    svg.setSize(area.size());
    svg.setViewBox(area);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintFigure(painter, canvas);
    return painter.end();
}

// The generator names only the first family a font asks for, which a viewer may lack: each
// text names the face the window shows it in and a generic family instead.
QByteArray withShownFaces(const QByteArray& svg)
{
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QString named;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : family.globalMatch(text)) {
        named += QStringView(text).mid(from, m.capturedStart(1) - from);
        named += documentFontFamilies(m.captured(1)).toHtmlEscaped();
        from = m.capturedEnd(1);
    }
    named += QStringView(text).mid(from);
    return named.toUtf8();
}

bool writeSvg(Canvas& canvas, QIODevice& file)
{
    QByteArray generated;
    QBuffer buffer(&generated);
    buffer.open(QIODevice::WriteOnly);
    if (!paintSvg(canvas, buffer))
        return false;
    const QByteArray named = withShownFaces(generated);
    return file.write(named) == named.size();
}

bool writePdf(Canvas& canvas, QIODevice& file)
{
    QPdfWriter pdf(&file);
    pdf.setTitle(title());
    pdf.setCreator(QStringLiteral("Enshukaku"));
    const QSizeF inches = QSizeF(canvas.width(), canvas.height()) / kWindowDpi;
    pdf.setPageSize(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setResolution(kWindowDpi);
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // Else the canvas image would be stored as a JPEG, its marks' edges blurred.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    paintFigure(painter, canvas);
    return painter.end();
}

bool write(Canvas& canvas, FigureFormat format, QIODevice& out)
{
    switch (format) {
    case FigureFormat::Svg:
        return writeSvg(canvas, out);
    case FigureFormat::Pdf:
        return writePdf(canvas, out);
    case FigureFormat::Png:
        break;
    }
    return writePng(canvas, out);
}

// The whole file in memory, where nothing can fail half-way; the file is written from it.
std::optional<QByteArray> encoded(Canvas& canvas, FigureFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(canvas, format, buffer))
        return std::nullopt;
    return bytes;
}

}  // namespace

void copyToClipboard(Canvas& canvas)
{
    QGuiApplication::clipboard()->setImage(figureImage(canvas));
}

FileOutcome saveFigure(Canvas& canvas, const FigurePath& file)
{
    const std::optional<QByteArray> bytes = encoded(canvas, file.format);
    if (!bytes)
        return {false, translated("Saving", "図をファイルの形に書き出せませんでした。")};
    return writeWholeFile(file.path, std::string_view(bytes->constData(), bytes->size()));
}
