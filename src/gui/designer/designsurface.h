#pragma once

#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace quorvant {

class SelectionOverlay;

// The field area's drawing board: a 6-pixel grid, the form width box and
// the designer controls. The controls take no mouse or keyboard input of
// their own; the surface selects them (click, Ctrl/Shift-click, rubber
// band), moves them and sizes them with grab handles, every edge that
// moves snapping to the grid. The arrow keys move the selection by one
// grid step, Shift with the arrow keys sizes it; Escape during a drag puts
// the controls back.
class DesignSurface : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GridStep = 6;
    static constexpr int HandleSize = 6;

    explicit DesignSurface(QWidget *parent = nullptr);

    // Takes the controls as the designer's movable controls, in creation
    // order; they become children of the surface. Earlier ones are
    // destroyed.
    void setControls(const QVector<QWidget *> &controls);
    const QVector<QWidget *> &controls() const { return m_controls; }

    // The selection in the order the controls were selected.
    const QVector<QWidget *> &selection() const { return m_selection; }
    void setSelection(const QVector<QWidget *> &controls);

    // The width box: `width` pixels from the left edge, or the whole
    // visible area when `fill`.
    void setFormWidth(int width, bool fill);
    QWidget *widthBox() const { return m_widthBox; }
    // Grows the surface to the visible area and to everything on it.
    void fitTo(const QSize &visibleArea);

    // Sets the top of every selected control.
    void setTopOfSelection(int top);

    // The position a coordinate snaps to.
    static int snap(int value);

signals:
    void selectionChanged();
    // A control was moved or sized.
    void controlsMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Drag {
        None,
        Pending,
        Move,
        Size,
        Band
    };
    // The edges a grab handle moves.
    enum Edge {
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8
    };

    QWidget *controlAt(const QPoint &pos) const;
    int handleAt(const QPoint &pos) const;
    void moveSelectionBy(int dx, int dy);
    void sizeSelectionBy(int dw, int dh);
    void dragTo(const QPoint &pos);
    void sizeTo(const QPoint &pos);
    void bandTo(const QPoint &pos);
    void cancelDrag();
    void updateCursor(const QPoint &pos);
    void refit();

    QVector<QWidget *> m_controls;
    QVector<QWidget *> m_selection;
    QWidget *m_widthBox;
    SelectionOverlay *m_overlay;
    QSize m_visibleArea;
    int m_formWidth = 0;
    bool m_fill = false;

    Drag m_drag = Drag::None;
    QPoint m_pressPos;
    QPointer<QWidget> m_grabbed;
    QVector<QRect> m_origins; // the selection's rectangles at the press
    int m_handle = 0;         // the edges of the grabbed handle
    QVector<QWidget *> m_bandBase;
    QPixmap m_gridTile;
};

} // namespace quorvant
