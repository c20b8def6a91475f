// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FigureSaveDialog.h"

#include <QStringList>
#include <array>

#include "platform/Language.h"
#include "platform/window/SaveFileDialog.h"
#include "platform/window/Window.h"

namespace {

// Asks for the file to save a figure in and returns its path with its format, or nothing when the
// dialog is cancelled or names no file. One table links each format to its filter text, both to
// fill the dialog's list and to read the selection back. The typed name and the selected filter
// then go through `figurePathFor`, which settles the ending.
struct KindOfFile {
    FigureFormat format;
    const char* filter;  // translated where the dialog shows it

    QString shown() const { return QString::fromStdString(translated("Dialogs", filter)); }
};

const std::array<KindOfFile, 3> kFileTypes{{
    {FigureFormat::Png, TRANSLATABLE("Dialogs", "PNG 画像 (*.png)")},
    {FigureFormat::Svg, TRANSLATABLE("Dialogs", "SVG 図形 (*.svg)")},
    {FigureFormat::Pdf, TRANSLATABLE("Dialogs", "PDF 文書 (*.pdf)")},
}};

// The save dialog offering the figure's file types, which gives a name the ending of its
// format.
class FigureFileDialog final : public SaveFileDialog {
public:
    FigureFileDialog(QWidget* parent, const QString& title) : SaveFileDialog(parent, title)
    {
        QStringList filters;
        for (const KindOfFile& type : kFileTypes)
            filters << type.shown();
        setNameFilters(filters);
    }

    // A name that has its ending already comes through unchanged, so passing it through `pathFor`
    // again adds no second one.
    FigurePath chosen() const { return pathFor(chosenFile()); }

protected:
    QString withEnding(const QString& file) const override
    {
        return QString::fromStdString(pathFor(file).path);
    }

private:
    FigurePath pathFor(const QString& file) const
    {
        return figurePathFor(file.toStdString(), chosenFormat());
    }

    FigureFormat chosenFormat() const
    {
        for (const KindOfFile& type : kFileTypes) {
            // The dialog holds the translated texts, so the comparison is with `shown()` and not
            // with the bare `filter`.
            if (type.shown() == selectedNameFilter())
                return type.format;
        }
        // Reached when the selected filter matches no entry of the table.
        return FigureFormat::Png;
    }
};

}  // namespace

std::optional<FigurePath> WindowFigureSaveDialog::askFigurePath(const std::string& title,
                                                                const std::string& suggestedName)
{
    FigureFileDialog dialog(&window_.widget(), QString::fromStdString(title));
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return dialog.chosen();
}
