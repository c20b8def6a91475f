// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Dialogs.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/Language.h"
#include "platform/window/SaveFileDialog.h"
#include "platform/window/Window.h"

namespace {

// Shows the window's modal dialogs, which ask for a text, ask where to save a PDF, or give a
// warning. Each lives only for its call, and `exec()` holds the caller until it is closed. Both
// questions return an empty string on cancelling, so an empty text that was accepted looks the
// same.
QString qt(const std::string& text) { return QString::fromStdString(text); }

// A carriage return alone ends a line, as it does in the prompts the program writes.
QString withLineBreaks(const std::string& text)
{
    // Pairs go first: the other way round, "a\r\nb" would become two line breaks instead of one.
    return qt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// A name that does not end in ".pdf" gets that ending.
class PdfFileDialog final : public SaveFileDialog {
public:
    PdfFileDialog(QWidget* parent, const QString& title) : SaveFileDialog(parent, title)
    {
        setNameFilter(QStringLiteral("PDF (*.pdf)"));
    }

protected:
    QString withEnding(const QString& file) const override
    {
        // "plan.PDF" stays as it is, while "plan.txt" becomes "plan.txt.pdf".
        return file.endsWith(kEnding, Qt::CaseInsensitive) ? file : file + kEnding;
    }

private:
    static constexpr QLatin1StringView kEnding{".pdf"};
};

void showPlainText(QDialog& dialog)
{
    // Reaches only labels that exist already, so it is called after the prompt is set. Left to
    // itself, a label guesses whether its text is markup.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

}  // namespace

std::string WindowDialogs::askText(const std::string& title, const std::string& prompt)
{
    QInputDialog dialog(&window_.widget());
    dialog.setWindowTitle(qt(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setCancelButtonText(qt(translated("Dialogs", "キャンセル")));
    showPlainText(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

std::string WindowDialogs::askSavePath(const std::string& title, const std::string& suggestedName)
{
    PdfFileDialog dialog(&window_.widget(), qt(title));
    dialog.selectFile(qt(suggestedName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFile().toStdString();  // empty when no file was chosen
}

void WindowDialogs::tell(const std::string& title, const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, qt(title), withLineBreaks(message), QMessageBox::Ok,
                    &window_.widget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
