#include "fieldgrid.h"

#include <QDropEvent>

namespace quorvant {

FieldGrid::FieldGrid(QWidget *parent) : QTableWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
}

int FieldGrid::dropRowAt(const QPoint &pos) const
{
    const int row = rowAt(pos.y());
    if (row < 0)
        return rowCount() - 1;
    // The lower half of a row puts the field behind it.
    const int top = rowViewportPosition(row);
    return pos.y() > top + rowHeight(row) / 2 && row + 1 < rowCount() ? row + 1 : row;
}

void FieldGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTableWidget::dragMoveEvent(event);
}

void FieldGrid::dropEvent(QDropEvent *event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The table's own move would shuffle cells: the page moves the field.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    takeDrop(event->position().toPoint());
}

void FieldGrid::takeDrop(const QPoint &pos)
{
    const int from = currentRow();
    int to = dropRowAt(pos);
    // Dropped behind its own row: the row below the gap it leaves.
    if (to > from)
        --to;
    if (from >= 0 && to != from)
        emit rowDropped(from, to);
}

} // namespace quorvant
