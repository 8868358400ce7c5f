#pragma once

#include "document/publishplace.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RemoteFolderDialog;
}

namespace quorvant {

class TrustStore;

// Browses the folders of the web space: a list of the subfolders of the
// folder shown, which a double click opens; "Übergeordneter Ordner" goes up.
// The connection has been tested (and its server trusted) before.
class RemoteFolderDialog : public QDialog
{
    Q_OBJECT
public:
    RemoteFolderDialog(const PublishPlace &place, const QString &password, const TrustStore *trust,
                       QWidget *parent = nullptr);
    ~RemoteFolderDialog() override;

    // The folder chosen, as the place names folders.
    QString folder() const { return m_folder; }

    // Opens a folder and lists it.
    void open(const QString &folder);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPath();

    std::unique_ptr<Ui::RemoteFolderDialog> ui;
    PublishPlace m_place;
    QString m_password;
    const TrustStore *m_trust;
    QString m_folder;
    int m_listing = 0; // the listing under way; an older one's answer is dropped
};

// The folder above one ("kontakt/neu" → "kontakt", "/var/www" → "/var",
// "kontakt" → "" the login folder, "" → "/" the root); the root has none.
QString parentRemoteFolder(const QString &folder);

} // namespace quorvant
