// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/window/Window.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A carriage return alone ends a line, as it does in the prompts the program writes.
QString withLineBreaks(const std::string& text)
{
    return qt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

void showPlainText(QDialog& dialog)
{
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
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    showPlainText(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

std::string WindowDialogs::askSavePath(const std::string& title, const std::string& suggestedName)
{
    QFileDialog dialog(&window_.widget(), qt(title), QDir::homePath(),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("保存する場所："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類："));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    dialog.selectFile(qt(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void WindowDialogs::tell(const std::string& title, const std::string& message)
{
    QMessageBox box(QMessageBox::Warning, qt(title), withLineBreaks(message), QMessageBox::Ok,
                    &window_.widget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
