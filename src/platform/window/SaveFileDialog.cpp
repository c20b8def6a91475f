// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/SaveFileDialog.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QSettings>
#include <QUrl>
#include <climits>

#include "platform/Language.h"

namespace {

QString said(const std::string& text) { return QString::fromStdString(text); }

// Icons and kinds of file told by the files' names alone. The toolkit's own provider reads a
// file whose name does not tell its kind, and a file of /proc can keep a reader waiting for
// ever (kmsg until the kernel has something to say).
class ByNameIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return icon(Folder);
        const QMimeType kind = kindOf(info);
        return QIcon::fromTheme(kind.iconName(),
                                QIcon::fromTheme(kind.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType kind = kindOf(info);
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    }

private:
    QMimeType kindOf(const QFileInfo& info) const
    {
        return kinds_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase kinds_;
};

// One for every dialog, never deleted: the toolkit's thread that lists a folder may still ask
// it while a dialog is taken down.
ByNameIconProvider& byName()
{
    static auto* provider = new ByNameIconProvider;
    return *provider;
}

// The toolkit's dialog lists the folder it remembers from an earlier run (in QtProject.conf)
// as soon as it is made, before it lists by names alone: it is made to remember a folder that
// cannot exist, its name longer than any file system takes.
void forgetTheLastFolder()
{
    QSettings remembered(QSettings::UserScope, QStringLiteral("QtProject"));
    remembered.setValue(QStringLiteral("FileDialog/lastVisited"),
                        QUrl::fromLocalFile(u'/' + QString(NAME_MAX + 1, u'x')));
}

// The folder the dialog is made with: the home folder, having forgotten the last one.
QString homeFolder()
{
    forgetTheLastFolder();
    return QDir::homePath();
}

// The longest name in bytes that the file system of `folder` takes for a file.
long longestName(const QString& folder)
{
    const long longest = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title)
    : QFileDialog(parent, title, homeFolder())
{
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&byName());
    setDirectory(QDir::home());  // whatever a desktop's own dialog, set aside, was given
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::LookIn, said(translated("Dialogs", "保存する場所：")));
    setLabelText(QFileDialog::FileName, said(translated("Dialogs", "ファイル名：")));
    setLabelText(QFileDialog::FileType, said(translated("Dialogs", "ファイルの種類：")));
    setLabelText(QFileDialog::Accept, said(translated("Dialogs", "保存")));
    setLabelText(QFileDialog::Reject, said(translated("Dialogs", "キャンセル")));

    nameField_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nameLimit_ = new QLabel(this);
    nameLimit_->setObjectName(QStringLiteral("nameLimit"));
    nameLimit_->setTextFormat(Qt::PlainText);
    nameLimit_->setWordWrap(true);
    nameLimit_->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(nameLimit_, grid->rowCount(), 0, 1, grid->columnCount());
    connect(nameField_, &QLineEdit::textChanged, this, [this] { showNameLimit(); });
    connect(this, &QFileDialog::filterSelected, this, [this] { showNameLimit(); });
}

void SaveFileDialog::accept()
{
    if (nameField_->text().isEmpty()) {
        QFileDialog::accept();  // the folder picked in the list, if any, is opened
        return;
    }
    const QString typed = typedFile();
    if (QFileInfo(typed).isDir()) {
        setDirectory(typed);
        nameField_->clear();
        return;
    }
    const QString file = withEnding(typed);
    const QString folder = QFileInfo(file).path();
    if (!QFileInfo(folder).isDir()) {
        tell(said(translated("Dialogs",
                             "フォルダー「%1」が見つかりません。\nフォルダーの名前を確かめてください。"))
                 .arg(folder));
        return;
    }
    if (nameTooLong(file) || (QFileInfo::exists(file) && !mayReplace(file)))
        return;
    chosen_ = file;
    QDialog::accept();
}

QString SaveFileDialog::typedFile() const
{
    const QString typed = nameField_->text();
    if (typed == u'~' || typed.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + typed.sliced(1);
    if (QDir::isAbsolutePath(typed))
        return typed;
    return directory().filePath(typed);
}

long SaveFileDialog::longestNameIn(const QString& file) const
{
    const QFileInfo info(file);
    return longestName(info.dir().exists() ? info.path() : directory().path());
}

bool SaveFileDialog::nameTooLong(const QString& file) const
{
    return QFile::encodeName(QFileInfo(file).fileName()).size() > longestNameIn(file);
}

// A name too long is not saved, and the toolkit greys the save button out for the longest
// without a word: the line under the name field says why.
void SaveFileDialog::showNameLimit()
{
    const QString file = nameField_->text().isEmpty() ? QString() : withEnding(typedFile());
    if (file.isEmpty() || !nameTooLong(file)) {
        nameLimit_->hide();
        return;
    }
    const long longest = longestNameIn(file);
    nameLimit_->setText(said(translated("Dialogs",
                                        "名前が長すぎます。ファイル名は、終わりの「.%1」も含めて"
                                        "英数字で%2文字まで、かなや漢字ではおよそ%3文字までです。"))
                            .arg(QFileInfo(file).suffix())
                            .arg(longest)
                            .arg(longest / 3));
    nameLimit_->show();
}

void SaveFileDialog::tell(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool SaveFileDialog::mayReplace(const QString& file)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    said(translated("Dialogs", "「%1」はもうあります。\n置き換えますか？"))
                        .arg(QFileInfo(file).fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
