#pragma once

#include "program/appsettings.h"

#include <QWidget>

#include <memory>
#include <optional>

class QsciScintilla;

namespace Ui {
class SourcePage;
}

namespace quorvant {

class DocumentController;

// The page "Quelltext": the generated page in the source view and the
// user's own HTML blocks. "Memo1" is the source view.
class SourcePage : public QWidget
{
    Q_OBJECT
public:
    explicit SourcePage(QWidget *parent = nullptr);
    ~SourcePage() override;

    void attach(DocumentController *document, const AppSettings *appSettings);
    // The own-code panel as the settings file keeps it.
    void restoreOwnCodePanel();
    // Shows the page lines, keeping the place the user was reading.
    void showSource(const QStringList &lines);
    // Focuses the source view and selects its whole text.
    void selectAllSource();
    // Selects the whole source and puts the page's lines on the clipboard,
    // each ended by CR LF as in the exported file.
    void copyPage(const QStringList &lines);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Pages larger than this (in characters) go into the hidden source view
    // only when it is shown.
    static constexpr qsizetype LargePage = 256 * 1024;
    void putSource(const QStringList &lines);
    std::optional<QStringList> m_waitingSource;
    void openCodeBlock(QsciScintilla *editor);

    std::unique_ptr<Ui::SourcePage> ui;
    DocumentController *m_document = nullptr;
    const AppSettings *m_appSettings = nullptr;
};

} // namespace quorvant
