// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output/FigureSaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <array>

#include "platform/Language.h"
#include "platform/window/Dialogs.h"
#include "platform/window/Window.h"

namespace {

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

// The file dialog that gives the typed name its format's ending before it asks, as it does
// for any name that exists, whether the file may be replaced.
class FigureFileDialog final : public QFileDialog {
public:
    FigureFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDirectory(QDir::home());
        QStringList filters;
        for (const KindOfFile& type : kFileTypes)
            filters << type.shown();
        setNameFilters(filters);
        labelForSaving(*this);
    }

    // The file the dialog names, with the ending its format gives it.
    FigurePath chosen() const
    {
        const QStringList files = selectedFiles();
        return figurePathFor(files.isEmpty() ? std::string() : files.constFirst().toStdString(),
                             chosenFormat());
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.constFirst()).isDir()) {
            // The dialog leaves the name field alone while it has the focus.
            if (QWidget* typing = focusWidget())
                typing->clearFocus();
            selectFile(QString::fromStdString(chosen().path));
        }
        QFileDialog::accept();
    }

private:
    FigureFormat chosenFormat() const
    {
        for (const KindOfFile& type : kFileTypes) {
            if (type.shown() == selectedNameFilter())
                return type.format;
        }
        return FigureFormat::Png;
    }
};

}  // namespace

std::optional<FigurePath> WindowFigureSaveDialog::askFigurePath(const std::string& title,
                                                                const std::string& suggestedName)
{
    FigureFileDialog dialog(&window_.widget(), QString::fromStdString(title));
    dialog.selectFile(QString::fromStdString(suggestedName));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
