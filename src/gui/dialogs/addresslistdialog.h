#pragma once

#include "document/formsettings.h"
#include "program/programfolders.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class AddressListDialog;
}

namespace quorvant {

// One of the three address list dialogs: the mailer script URLs
// (Turl_list), the recipient addresses (Temail_list) and the captcha script
// URLs (Tcaptcha_list). Each edits a list file beside the program entry by
// entry and writes it after every change; the entries become the choices
// of one setting of the main window when the dialog closes.
class AddressListDialog : public QDialog
{
    Q_OBJECT
public:
    enum Kind {
        MailerUrls,
        Recipients,
        CaptchaUrls
    };

    AddressListDialog(Kind kind, const ProgramFolders &folders, QWidget *parent = nullptr);
    ~AddressListDialog() override;

    Kind kind() const { return m_kind; }
    // The setting whose choices the list gives.
    Setting setting() const;
    QString filePath() const { return m_path; }
    QStringList entries() const;

    // "Hinzufügen", "Löschen" and the arrow buttons (-1 up, 1 down).
    void addEntry();
    void deleteEntry();
    void moveEntry(int step);

    // Closing by "Schließen", Escape or the close box hands the entries on.
    void done(int result) override;

signals:
    void closedWithEntries(const QStringList &entries);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    struct Traits;
    static const Traits &traitsOf(Kind kind);
    bool readFile(bool reportFailure);
    bool writeFile();
    int selectedRow() const;

    Kind m_kind;
    QString m_path;
    std::unique_ptr<Ui::AddressListDialog> ui;
    // The last change could not be written: the dialog keeps its entries
    // instead of reading the file again.
    bool m_unwritten = false;
};

} // namespace quorvant
