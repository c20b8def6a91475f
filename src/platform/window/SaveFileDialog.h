// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFileDialog>
#include <QString>

class QLabel;
class QLineEdit;

// The toolkit's own dialog choosing a file to write, in Japanese. It starts in the home folder,
// never in the folder the toolkit remembers from an earlier run, and lists a folder by the
// names of its files alone: it reads no file, so that no special file (of /proc, /dev) keeps
// it waiting. The typed path is taken as typed: an absolute one as it stands, "~" the home
// folder, any other within the folder shown. A missing folder and a name longer than the file
// system takes are told in words, and a file that exists is replaced only once the user
// agrees.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& title);

    // The file chosen, with its ending, once the dialog has been accepted; empty text when the
    // toolkit's own dialog was accepted without a name.
    const QString& chosenFile() const { return chosen_; }

    void accept() override;

protected:
    // The file `file` stands for with the ending of the file type chosen.
    virtual QString withEnding(const QString& file) const = 0;

private:
    void showNameLimit();
    QString typedFile() const;
    long longestNameIn(const QString& file) const;
    bool nameTooLong(const QString& file) const;
    void tell(const QString& message);
    bool mayReplace(const QString& file);

    QLineEdit* nameField_;
    QLabel* nameLimit_;
    QString chosen_;
};
