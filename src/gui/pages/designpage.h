#pragma once

#include "program/programfolders.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DesignPage;
}

namespace quorvant {

class DocumentController;

// The page "Design": colours, fonts and the table layout of the form.
class DesignPage : public QWidget
{
    Q_OBJECT
public:
    explicit DesignPage(QWidget *parent = nullptr);
    ~DesignPage() override;

    // Connects the page's commands once the main window's parts exist.
    void attach(DocumentController *document, const ProgramFolders &folders);
    // The font lists offer the web fonts, then the installed families.
    void fillFontLists(const QStringList &installed);
    // Puts the cursor into the form width, scrolled into view.
    void focusFormWidth();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DesignPage> ui;
    DocumentController *m_document = nullptr;
    ProgramFolders m_folders;
};

} // namespace quorvant
