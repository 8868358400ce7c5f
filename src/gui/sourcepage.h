#pragma once

#include "maincontext.h"

#include <QWidget>

#include <memory>

class QsciScintilla;

namespace Ui {
class SourcePage;
}

namespace quorvant {

// The page "Quelltext": the generated page in the source view and the
// user's own HTML blocks.
class SourcePage : public QWidget
{
    Q_OBJECT
public:
    explicit SourcePage(QWidget *parent = nullptr);
    ~SourcePage() override;

    void attach(const MainContext &ctx);
    // The own-code panel as the settings file keeps it.
    void restoreOwnCodePanel();
    // Shows the page lines, keeping the place the user was reading.
    void showSource(const QStringList &lines);
    // Focuses the source view and selects its whole text.
    void selectAllSource();

protected:
    void changeEvent(QEvent *event) override;

private:
    void openCodeBlock(QsciScintilla *editor);

    std::unique_ptr<Ui::SourcePage> ui;
    MainContext m_ctx;
};

} // namespace quorvant
