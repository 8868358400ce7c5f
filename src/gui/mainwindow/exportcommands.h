#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace quorvant {

class DocumentController;
class FileCommands;
class RegenerationController;

// The commands that write the form for the web: "Exportieren als
// HTML-Datei" and "Formmailer exportieren...". Both write the layout the
// form chose ("Layout der Seite") and say which; the mailer export says
// what it wrote into which folder, what it changed in the form and what
// the owner still has to do.
class ExportCommands : public QObject
{
    Q_OBJECT
public:
    ExportCommands(QWidget *owner, DocumentController *document, RegenerationController *regeneration,
                   FileCommands *files, QObject *parent = nullptr);

    // Shows the page "Quelltext", whose rebuilt page the HTML export
    // writes; and the line of the status bar.
    void setShowSource(std::function<void()> show) { m_showSource = std::move(show); }
    void setStatusMessage(std::function<void(const QString &)> show) { m_status = std::move(show); }

    void exportPage();
    void exportMailer();

    // Before the mailer export: a form sent by mail or to an own CGI
    // script is switched to the self-hosted mailer only when the user
    // agrees. False: the user said no.
    bool confirmSelfHostedMailer();
    // After the mailer export: the form takes the settings of the page
    // beside the mailer; returns what changed, one sentence each.
    QStringList adoptSelfHostedSettings();

private:
    QWidget *m_owner;
    DocumentController *m_document;
    RegenerationController *m_regen;
    FileCommands *m_files;
    std::function<void()> m_showSource;
    std::function<void(const QString &)> m_status;
};

} // namespace quorvant
