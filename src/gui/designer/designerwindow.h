#pragma once

#include "positioning/designermodel.h"
#include "preview/regeneration.h"
#include "program/appsettings.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DesignerWindow;
}

class QLabel;

namespace quorvant {

class DocumentController;

class DesignSurface;

// The positioning designer Tctrl_move: one real control per field, label
// and button of the form on a field area with the form's width box, where
// the user arranges them with the mouse. Every show rebuilds the controls
// from the stored positions; only "Speichern und schließen" and the
// preview commands store the arrangement into the document.
class DesignerWindow : public QWidget, public PositioningDesigner
{
    Q_OBJECT
public:
    // The window keeps its size and place in the settings file when one is
    // given.
    DesignerWindow(DocumentController *document, const TextMeasurer *measurer, const AppSettings *appSettings = nullptr,
                   QWidget *parent = nullptr);
    ~DesignerWindow() override;

    // PositioningDesigner
    bool isShowing() const override;
    void rebuildControls() override;
    QVector<DesignerItem> storeArrangement() override;
    void closeDesigner() override;

    // The designer items as their controls stand now, in creation order.
    QVector<DesignerItem> arrangement() const;
    // The character counters the page writes below counted text areas,
    // each following its text area.
    QVector<QLabel *> counters() const;
    // The controls (and counters) that would cover each other on the page.
    QVector<QWidget *> overlapping() const;
    DesignSurface *surface() const { return m_surface; }

signals:
    // "Breite ändern": the user wants to change the form's width.
    void formWidthRequested();
    // "Browser-Vorschau": the positioned page built from the arrangement.
    void previewRequested();
    // "Speichern und schließen" stored the arrangement.
    void arrangementSaved();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The field area's name and keys for screen readers.
    void nameSurface();
    void savePositions();
    void deletePositionsCommand();
    void saveAndClose();
    void updateInfo();
    void scrollToOrigin();
    void placeWindow(const DesignerLayout &layout);
    void rebuildCounters();
    // Puts every counter below its text area and marks what overlaps.
    void followArrangement();
    bool isOwnCounter(const QWidget *a, const QWidget *b) const;
    // The size and place kept in the settings file; invalid when none is.
    QRect storedGeometry() const;

    std::unique_ptr<Ui::DesignerWindow> ui;
    DocumentController *m_document;
    const TextMeasurer *m_measurer;
    DesignSurface *m_surface;
    QVector<DesignerItem> m_items;
    bool m_placed = false;
    const AppSettings *m_appSettings = nullptr;
    struct Counter
    {
        QWidget *textArea;
        QLabel *label;
    };
    QVector<Counter> m_counters;
    QVector<QWidget *> m_overlapping;
};

} // namespace quorvant
