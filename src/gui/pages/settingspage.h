#pragma once

#include "common/generationinputs.h"
#include "program/appsettings.h"
#include "program/programfolders.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SettingsPage;
}

namespace quorvant {

class SettingsBinder;

// The page "Einstellungen": form information, processing, buttons, and
// where the style sheet comes from.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget *parent = nullptr);
    ~SettingsPage() override;

    void attach(const GenerationInputs &inputs, SettingsBinder *binder, const ProgramFolders &folders,
                const AppSettings *appSettings);
    // The font list of the input fields: the web fonts, then the installed
    // families.
    void fillFontLists(const QStringList &installed);
    // The choices of the mailer script, captcha script and recipient lists
    // from their files.
    void loadAddressLists(const ProgramFolders &folders);
    // Replaces the choices of an address setting (ed_action,
    // cmb_url_captcha, ed_empfaenger) by the entries of its list; the
    // setting keeps its text, except that an empty recipient takes the
    // first entry.
    void setAddressChoices(Setting setting, const QStringList &entries);
    // Shows what the settings binder does not: the style sheet page, its
    // text and the linked file.
    void showDocument();

signals:
    // The buttons beside the settings that open the list dialogs.
    void mailerListRequested();
    void captchaListRequested();
    void emailListRequested();
    // The user chose the linked style sheet with the file dialog.
    void styleSheetChosen(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showExternalStyleSheet();
    // Says under "Senderinfos" whom the mails come from and where a reply
    // goes, for the form as it is, and under the script addresses that the
    // self-hosted mailer keeps spam out by itself.
    void showMailerNotes();
    // Links a style sheet file (none: the link goes).
    void setStyleSheetFile(const QString &path);
    // The source of the style sheet changed: its page follows.
    void styleSheetSourceChanged();

    std::unique_ptr<Ui::SettingsPage> ui;
    GenerationInputs m_inputs;
    DocumentController *m_document = nullptr;
    SettingsBinder *m_binder = nullptr;
    ProgramFolders m_folders;
    const AppSettings *m_appSettings = nullptr;
    bool m_syncingCssPage = false;
    bool m_charsetNoteShown = false; // the note on Windows-1252, once per run
};

} // namespace quorvant
