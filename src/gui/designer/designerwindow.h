#pragma once

#include "positioning/designermodel.h"
#include "regeneration.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DesignerWindow;
}

namespace quorvant {

class DocumentController;

class DesignSurface;

// The positioning designer Tctrl_move: one real control per field, label
// and button of the form on a field area with the form's width box, where
// the user arranges them with the mouse. Every show rebuilds the controls
// from the stored positions; only "Speichern und Schliessen" and the
// preview commands store the arrangement into the document.
class DesignerWindow : public QWidget, public PositioningDesigner
{
    Q_OBJECT
public:
    DesignerWindow(DocumentController *document, const TextMeasurer *measurer, QWidget *parent = nullptr);
    ~DesignerWindow() override;

    // PositioningDesigner
    bool isShowing() const override;
    void rebuildControls() override;
    QVector<DesignerItem> storeArrangement() override;
    void closeDesigner() override;

    // The designer items as their controls stand now, in creation order.
    QVector<DesignerItem> arrangement() const;
    DesignSurface *surface() const { return m_surface; }

signals:
    // "Breite ändern": the user wants to change the form's width.
    void formWidthRequested();
    // "Browser-Vorschau": the positioned page built from the arrangement.
    void previewRequested();
    // "Speichern und Schliessen" stored the arrangement.
    void arrangementSaved();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void savePositions();
    void deletePositionsCommand();
    void saveAndClose();
    void updateInfo();
    void scrollToOrigin();
    void placeWindow(const DesignerLayout &layout);

    std::unique_ptr<Ui::DesignerWindow> ui;
    DocumentController *m_document;
    const TextMeasurer *m_measurer;
    DesignSurface *m_surface;
    QVector<DesignerItem> m_items;
    bool m_placed = false;
};

} // namespace quorvant
