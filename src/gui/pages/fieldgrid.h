#pragma once

#include <QTableWidget>

namespace quorvant {

// The field grid: a table the user never edits in place, whose rows can
// be dragged to another place. A drop only reports the move; the fields
// page moves the field in the document and rewrites the grid.
class FieldGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FieldGrid(QWidget *parent = nullptr);

    // The row a drop at this point of the viewport puts the dragged row
    // into.
    int dropRowAt(const QPoint &pos) const;
    // Takes a drop of the current row at this point of the viewport:
    // reports the move when the row goes elsewhere.
    void takeDrop(const QPoint &pos);

signals:
    void rowDropped(int from, int to);

protected:
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace quorvant
