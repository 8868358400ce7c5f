/*
 * Holds the designer controls as inert children between a width box kept lowest and a selection
 * overlay kept highest, and edits their geometry with the mouse and the keyboard. A press picks a
 * drag mode and records the press point and the selected rectangles. Move events act on that mode,
 * and the release ends it. Each change of geometry or selection is followed by the overlay's
 * refreshMarks, then refit to grow the surface, then a signal. Escape restores the rectangles
 * saved at the press.
 */
#include "designsurface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace quorvant {

namespace {

// A function-local static, so the colour is built once on first use; the width box fill and its
// frame share it.
const QColor &hatchColour()
{
    static const QColor c(168, 168, 255);
    return c;
}

// The grab handles of a control: squares centred on its corners and on the
// middle of its edges, each with the edges it moves.
struct Handle
{
    QRect rect;
    int edges;
};

// Eight handles, clockwise from the top-left corner. Each handle is a HandleSize square centred on
// a point of r, and right and bottom use x + width, one past the last pixel. For r = (12, 18,
// 60x30) the left is 9, the middle x is 39 and the right is 69; the top is 15, the middle y is 30
// and the bottom is 45. The local L, T, R, B values must equal DesignSurface's Left, Top, Right
// and Bottom, because handleAt returns them to code that tests against that enum.
std::array<Handle, 8> handlesOf(const QRect &r)
{
    constexpr int h = DesignSurface::HandleSize;
    const int left = r.x() - h / 2;
    const int right = r.x() + r.width() - h / 2;
    const int midX = r.x() + r.width() / 2 - h / 2;
    const int top = r.y() - h / 2;
    const int bottom = r.y() + r.height() - h / 2;
    const int midY = r.y() + r.height() / 2 - h / 2;
    enum {
        L = 1,
        T = 2,
        R = 4,
        B = 8
    };
    return {{{QRect(left, top, h, h), L | T},
             {QRect(midX, top, h, h), T},
             {QRect(right, top, h, h), R | T},
             {QRect(right, midY, h, h), R},
             {QRect(right, bottom, h, h), R | B},
             {QRect(midX, bottom, h, h), B},
             {QRect(left, bottom, h, h), L | B},
             {QRect(left, midY, h, h), L}}};
}

// The part of the surface that the marks of a control cover.
QRect markedArea(const QRect &r)
{
    // The handles stick out by half of HandleSize and the frame by one pixel, so a margin of a
    // whole HandleSize on each side covers both.
    constexpr int m = DesignSurface::HandleSize;
    return r.adjusted(-m, -m, m, m);
}

// No mouse and no keyboard for a control or anything inside it: the
// surface below takes every click.
void makeInert(QWidget *w)
{
    // findChildren searches recursively, so every nested widget present at this call is made
    // transparent as well. The parent's attribute alone would still let a child catch a click.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : w->findChildren<QWidget *>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

// The width box shp_formwidth: a dash-dot frame with a diagonal hatch.
class WidthBox : public QWidget
{
public:
    // The width box ignores the mouse, so presses on it reach the surface. It is not in
    // m_controls, so controlAt never returns it and a press there starts a rubber band.
    explicit WidthBox(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("shp_formwidth"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Only the exposed rectangle is hatched. The frame is shrunk by one pixel so that its right
    // and bottom lines fall inside the widget.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), QBrush(hatchColour(), Qt::BDiagPattern));
        QPen pen(hatchColour(), 1, Qt::DashDotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// Draws the selection marks and the rubber band above the controls.
class SelectionOverlay : public QWidget
{
public:
    // resizeEvent keeps the overlay as large as the surface, so its coordinates are the surface's.
    // Without a system background, the grid and the controls below it stay visible.
    explicit SelectionOverlay(DesignSurface *surface) : QWidget(surface), m_surface(surface)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    // Both the old and the new rectangle are widened by one pixel for the pen line, so the whole
    // outline of the old band is erased. A null rectangle removes the band.
    void setBand(const QRect &band)
    {
        const QRect old = m_band;
        m_band = band;
        update(old.adjusted(-1, -1, 1, 1).united(band.adjusted(-1, -1, 1, 1)));
    }

    // Repaints where the marks were and where they are now.
    void refreshMarks()
    {
        // m_marked holds the region painted at the last refresh; adding it makes sure marks left
        // at a control's old place are wiped. This must run after every change of geometry or
        // selection.
        QRegion now;
        for (const QWidget *c : m_surface->selection())
            now += markedArea(c->geometry());
        update(m_marked + now);
        m_marked = now;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QVector<QWidget *> &sel = m_surface->selection();
        const QColor accent = palette().color(QPalette::Highlight);
        const bool single = sel.size() == 1;
        for (const QWidget *c : sel) {
            const QRect r = c->geometry();
            p.setPen(QPen(accent, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            // With a one-pixel pen, a QRect outline also covers the column after right() and the
            // row after bottom(). Moving only the top-left out by one therefore puts the dotted
            // frame one pixel outside the control on all four sides.
            p.drawRect(r.adjusted(-1, -1, 0, 0));
            // One control: solid handles that size it; several: hollow
            // marks only.
            p.setPen(single ? QPen(Qt::white) : QPen(Qt::darkGray));
            p.setBrush(single ? QBrush(accent) : QBrush(Qt::white));
            for (const auto &h : handlesOf(r))
                p.drawRect(h.rect.adjusted(0, 0, -1, -1));
        }
        if (!m_band.isNull()) {
            QColor fill = accent;
            fill.setAlpha(40);
            p.setBrush(fill);
            p.setPen(QPen(accent, 1, Qt::DashLine));
            p.drawRect(m_band.adjusted(0, 0, -1, -1));
        }
    }

private:
    DesignSurface *m_surface;
    // The region covered by marks at the last refreshMarks.
    QRegion m_marked;
    // The rubber band in surface coordinates; null when no band is shown.
    QRect m_band;
};

DesignSurface::DesignSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("designSurface"));
    // Strong focus lets the surface receive the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking delivers move events with no button held, which updateCursor needs.
    setMouseTracking(true);
    // paintEvent tiles the whole exposed rectangle, so no background fill is needed.
    setAutoFillBackground(false);
    m_widthBox = new WidthBox(this);
    // Created after the width box, so the overlay starts above it in the stacking order.
    m_overlay = new SelectionOverlay(this);

    // One grid point per tile.
    m_gridTile = QPixmap(GridStep, GridStep);
    m_gridTile.fill(Qt::white);
    QPainter p(&m_gridTile);
    p.setPen(QColor(150, 150, 150));
    // The point sits at the tile's origin. With the offset used in paintEvent, the dots land on
    // multiples of GridStep in surface coordinates.
    p.drawPoint(0, 0);
}

// Rounds to the nearest multiple of GridStep; lround takes halves away from zero. For example, 8 →
// 6, 9 → 12, 3 → 6 and -3 → -6.
int DesignSurface::snap(int value)
{
    return int(std::lround(double(value) / GridStep)) * GridStep;
}

void DesignSurface::setControls(const QVector<QWidget *> &controls)
{
    // The drag state is reset first because m_origins and the selection refer to the controls
    // about to be deleted. m_grabbed is a QPointer and becomes null when its control is destroyed.
    m_drag = Drag::None;
    m_selection.clear();
    m_bandBase.clear();
    m_origins.clear();
    qDeleteAll(m_controls);
    m_controls = controls;
    for (QWidget *c : m_controls) {
        // Reparenting hides a widget in Qt, so show() is needed afterwards.
        c->setParent(this);
        makeInert(c);
        c->show();
    }
    // Newly parented children stack above the older ones, so the width box goes back to the bottom
    // and the overlay back to the top. The refresh then erases the marks of the deleted selection.
    m_widthBox->lower();
    m_overlay->raise();
    m_overlay->refreshMarks();
    refit();
    emit selectionChanged();
}

void DesignSurface::setSelection(const QVector<QWidget *> &controls)
{
    m_selection.clear();
    // Keeps the given order, skips unknown controls and duplicates, and emits even when the result
    // is unchanged. A running drag is not reset.
    for (QWidget *c : controls)
        if (m_controls.contains(c) && !m_selection.contains(c))
            m_selection << c;
    m_overlay->refreshMarks();
    emit selectionChanged();
}

void DesignSurface::setFormWidth(int width, bool fill)
{
    m_formWidth = width;
    m_fill = fill;
    refit();
}

void DesignSurface::fitTo(const QSize &visibleArea)
{
    m_visibleArea = visibleArea;
    refit();
}

void DesignSurface::refit()
{
    // Room for every control with a margin, for the width box and for the
    // visible area.
    QRect used;
    // used starts null, and uniting with a null rect yields the other rect. With no controls,
    // right() and bottom() are -1, giving 12x12 before expansion.
    for (const QWidget *c : m_controls)
        used |= c->geometry();
    // For controls reaching right() 119 and bottom() 59, the size is 132x72, one step beyond the
    // content on each side plus one more.
    QSize size(used.right() + 1 + 2 * GridStep, used.bottom() + 1 + 2 * GridStep);
    // When fill is off, the surface is at least as wide as the form width; when fill is on, the
    // visible area already covers the box.
    size = size.expandedTo(m_visibleArea).expandedTo(QSize(m_fill ? 0 : m_formWidth, 0));
    if (size != this->size())
        resize(size);
    // The box always spans the full height; its width is either the visible width or the form
    // width.
    const QRect box(0, 0, m_fill ? m_visibleArea.width() : m_formWidth, height());
    if (m_widthBox->geometry() != box)
        m_widthBox->setGeometry(box);
}

void DesignSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay must cover everything so that marks can be drawn anywhere. The width box only
    // follows in height, because refit sets its width.
    m_overlay->setGeometry(rect());
    m_widthBox->resize(m_widthBox->width(), height());
}

void DesignSurface::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // drawTiledPixmap's offset is the pixmap point drawn at the rectangle's top-left. For r.x() =
    // 14 the offset is 2, so tile pixel 0 falls on x = 12, keeping the dots on the grid for any
    // exposed rectangle.
    p.drawTiledPixmap(r, m_gridTile, QPoint(r.x() % GridStep, r.y() % GridStep));
}

QWidget *DesignSurface::controlAt(const QPoint &pos) const
{
    // The control on top: the children are kept in their stacking order.
    const QObjectList &stack = children();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        QWidget *w = qobject_cast<QWidget *>(*it);
        if (w && w->geometry().contains(pos) && m_controls.contains(w))
            return w;
    }
    return nullptr;
}

int DesignSurface::handleAt(const QPoint &pos) const
{
    // Handles only work when exactly one control is selected. A return of 0 means no handle,
    // because every handle has nonzero edges.
    if (m_selection.size() != 1)
        return 0;
    // Each hit area is one pixel wider than the drawn handle on every side. On small controls,
    // where handles overlap, the first in handlesOf order wins.
    for (const auto &h : handlesOf(m_selection.first()->geometry()))
        if (h.rect.adjusted(-1, -1, 1, 1).contains(pos))
            return h.edges;
    return 0;
}

void DesignSurface::mousePressEvent(QMouseEvent *event)
{
    // Taking focus makes the arrow keys act on the surface. Buttons other than the left one do
    // nothing further.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    m_pressPos = pos;
    // With Ctrl or Shift held, handles are ignored and the press toggles the control under it
    // instead.
    if (!adding) {
        if (const int edges = handleAt(pos)) {
            m_drag = Drag::Size;
            m_handle = edges;
            m_grabbed = m_selection.first();
            // Sizing records only one origin; sizeTo and cancelDrag rely on that.
            m_origins = {m_grabbed->geometry()};
            return;
        }
    }
    if (QWidget *c = controlAt(pos)) {
        if (adding) {
            // A modified click on a selected control removes it and starts no drag.
            if (m_selection.removeOne(c)) {
                m_overlay->refreshMarks();
                emit selectionChanged();
                m_drag = Drag::None;
                return;
            }
            m_selection << c;
        } else if (!m_selection.contains(c)) {
            // A plain click on a control that is already selected keeps the whole selection, so
            // the group can be dragged together.
            m_selection = {c};
        }
        // The control in hand is drawn above the others; the marks stay on
        // top of all.
        c->raise();
        m_overlay->raise();
        m_overlay->refreshMarks();
        emit selectionChanged();
        m_drag = Drag::Pending;
        m_grabbed = c;
        m_origins.clear();
        // The origins are stored in selection order, so that dragTo and cancelDrag can pair them
        // with m_selection by index.
        for (const QWidget *s : m_selection)
            m_origins << s->geometry();
        return;
    }
    // Empty area (or the width box, which stays where it is): a rubber band.
    if (!adding && !m_selection.isEmpty()) {
        m_selection.clear();
        m_overlay->refreshMarks();
        emit selectionChanged();
    }
    // Taken after any clearing, so a modified band adds to the existing selection and a plain band
    // starts from nothing.
    m_bandBase = m_selection;
    m_drag = Drag::Band;
}

void DesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    switch (m_drag) {
    case Drag::None:
        updateCursor(pos);
        return;
    case Drag::Pending:
        // A click does not move anything; a drag starts after a few pixels.
        if ((pos - m_pressPos).manhattanLength() < 3)
            return;
        m_drag = Drag::Move;
        // The move that crosses the threshold already moves the controls.
        Q_FALLTHROUGH();
    case Drag::Move:
        dragTo(pos);
        return;
    case Drag::Size:
        sizeTo(pos);
        return;
    case Drag::Band:
        bandTo(pos);
        return;
    }
}

void DesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button leaves a running drag in place. m_origins is kept, but only Move
    // and Size use it for Escape, and the mode is None from here on.
    if (event->button() != Qt::LeftButton)
        return;
    if (m_drag == Drag::Band)
        m_overlay->setBand(QRect());
    m_drag = Drag::None;
    m_grabbed = nullptr;
    refit();
}

void DesignSurface::dragTo(const QPoint &pos)
{
    // The grabbed control may have been deleted, or the selection may have changed since the
    // press, so the saved origins would no longer line up.
    if (!m_grabbed)
        return;
    const int index = int(m_selection.indexOf(m_grabbed));
    if (index < 0 || m_origins.size() != m_selection.size())
        return;
    // The grabbed control lands on the grid; the others keep their
    // distance to it. Nothing leaves the area at the left or the top.
    const QRect &grabbedFrom = m_origins[index];
    const QPoint wanted = grabbedFrom.topLeft() + (pos - m_pressPos);
    // For example, with the grabbed control at (12, 12), the press at (50, 40) and the mouse at
    // (58, 41), the wanted position is (20, 13). That snaps to (18, 12), so delta is (6, 0). The
    // other controls shift by the same delta, so any that were off the grid stay off it.
    QPoint delta = QPoint(snap(wanted.x()), snap(wanted.y())) - grabbedFrom.topLeft();
    int minX = grabbedFrom.x(), minY = grabbedFrom.y();
    for (const QRect &r : m_origins) {
        minX = qMin(minX, r.x());
        minY = qMin(minY, r.y());
    }
    // For example, with the leftmost origin at x = 12, delta.x cannot go below -12. A control
    // already left of 0 gives a bound of 0, so the group cannot move further left.
    delta.setX(qMax(delta.x(), qMin(0, -minX)));
    delta.setY(qMax(delta.y(), qMin(0, -minY)));
    bool moved = false;
    for (int i = 0; i < m_selection.size(); ++i) {
        // Each control is placed from its saved origin, not from its current position, so rounding
        // errors do not build up over many move events.
        const QRect to = m_origins[i].translated(delta);
        if (m_selection[i]->geometry() != to) {
            m_selection[i]->move(to.topLeft());
            moved = true;
        }
    }
    if (!moved)
        return;
    m_overlay->refreshMarks();
    refit();
    emit controlsMoved();
}

void DesignSurface::sizeTo(const QPoint &pos)
{
    // m_handle holds DesignSurface's Edge values, taken from handleAt at the press.
    if (!m_grabbed || m_origins.isEmpty())
        return;
    const QRect from = m_origins.first();
    const QPoint d = pos - m_pressPos;
    // The edges of the handle follow the mouse onto the grid; the others
    // stay. A control keeps at least one grid step in each direction.
    int left = from.x(), top = from.y();
    int right = from.x() + from.width(), bottom = from.y() + from.height();
    // Nor does an edge leave the area at the left or the top.
    if (m_handle & Left)
        left = qMin(qMax(snap(left + d.x()), qMin(0, left)), right - GridStep);
    if (m_handle & Right)
        right = qMax(snap(right + d.x()), left + GridStep);
    if (m_handle & Top)
        top = qMin(qMax(snap(top + d.y()), qMin(0, top)), bottom - GridStep);
    if (m_handle & Bottom)
        bottom = qMax(snap(bottom + d.y()), top + GridStep);
    // The QPoint constructor uses an inclusive bottom-right corner, hence the minus one.
    const QRect to(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (m_grabbed->geometry() == to)
        return;
    m_grabbed->setGeometry(to);
    m_overlay->refreshMarks();
    refit();
    emit controlsMoved();
}

void DesignSurface::bandTo(const QPoint &pos)
{
    // Normalized so that dragging up or to the left also gives a positive size.
    const QRect band = QRect(m_pressPos, pos).normalized();
    m_overlay->setBand(band);
    // The selection is rebuilt on every move from the base, so controls the band leaves again drop
    // out of the selection. Added controls follow the order of m_controls.
    QVector<QWidget *> sel = m_bandBase;
    for (QWidget *c : m_controls)
        if (c->geometry().intersects(band) && !sel.contains(c))
            sel << c;
    // The comparison is order-sensitive, and the signal is emitted only on a change.
    if (sel == m_selection)
        return;
    m_selection = sel;
    m_overlay->refreshMarks();
    emit selectionChanged();
}

void DesignSurface::updateCursor(const QPoint &pos)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Handle combinations map to the matching diagonal, horizontal or vertical cursors. Zero falls
    // to the default case, where a move cursor shows over a control.
    switch (handleAt(pos)) {
    case Left | Top:
    case Right | Bottom:
        shape = Qt::SizeFDiagCursor;
        break;
    case Right | Top:
    case Left | Bottom:
        shape = Qt::SizeBDiagCursor;
        break;
    case Left:
    case Right:
        shape = Qt::SizeHorCursor;
        break;
    case Top:
    case Bottom:
        shape = Qt::SizeVerCursor;
        break;
    default:
        if (controlAt(pos))
            shape = Qt::SizeAllCursor;
    }
    // The cursor is set only when its shape changes.
    if (cursor().shape() != shape)
        setCursor(shape);
}

void DesignSurface::cancelDrag()
{
    // Escape during a drag puts everything back where it was at the press.
    const QVector<QWidget *> moved = m_drag == Drag::Size ? QVector<QWidget *>{m_grabbed} : m_selection;
    for (int i = 0; i < moved.size() && i < m_origins.size(); ++i)
        if (moved[i])
            moved[i]->setGeometry(m_origins[i]);
    m_drag = Drag::None;
    m_grabbed = nullptr;
    m_overlay->refreshMarks();
    refit();
    // Emitted even when nothing had moved yet.
    emit controlsMoved();
}

void DesignSurface::moveSelectionBy(int dx, int dy)
{
    // As with the mouse, nothing leaves the area at the left or the top.
    for (const QWidget *c : std::as_const(m_selection)) {
        // For example, dx = -6 with a control at x = 4 becomes -4, so that control lands on 0.
        // Every control gets the same dx, so the group keeps its shape. Nothing snaps here, so
        // controls off the grid stay off it.
        dx = qMax(dx, qMin(0, -c->x()));
        dy = qMax(dy, qMin(0, -c->y()));
    }
    for (QWidget *c : std::as_const(m_selection))
        c->move(c->pos() + QPoint(dx, dy));
}

void DesignSurface::sizeSelectionBy(int dw, int dh)
{
    for (QWidget *c : std::as_const(m_selection))
        c->resize(qMax(GridStep, c->width() + dw), qMax(GridStep, c->height() + dh));
}

void DesignSurface::setTopOfSelection(int top)
{
    // The top is applied as given, without snapping or clamping.
    for (QWidget *c : std::as_const(m_selection))
        c->move(c->x(), top);
    m_overlay->refreshMarks();
    refit();
    emit controlsMoved();
}

void DesignSurface::keyPressEvent(QKeyEvent *event)
{
    // Only Move and Size drags are undone. Escape during a pending press or a band falls through
    // to the default case below.
    if (event->key() == Qt::Key_Escape && (m_drag == Drag::Move || m_drag == Drag::Size)) {
        cancelDrag();
        event->accept();
        return;
    }
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -GridStep;
        break;
    case Qt::Key_Right:
        dx = GridStep;
        break;
    case Qt::Key_Up:
        dy = -GridStep;
        break;
    case Qt::Key_Down:
        dy = GridStep;
        break;
    default:
        // An ignored key goes on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a selection the keys scroll the field area.
    if (m_selection.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_drag != Drag::None) {
        // During any drag the arrow keys are accepted but do nothing, so the saved origins still
        // match the controls when Escape restores them.
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        sizeSelectionBy(dx, dy);
    else
        moveSelectionBy(dx, dy);
    m_overlay->refreshMarks();
    refit();
    emit controlsMoved();
    event->accept();
}

} // namespace quorvant
