/*
 * Implements the cell-level reads and writes of a field row and the slot searches of the field
 * list. Number cells are parsed with the bounds helpers, and each place's rectangle occupies the
 * five cells that start at its placed mark.
 */
#include "fieldlist.h"

#include "base/bounds.h"
#include "document/fieldtype.h"

namespace quorvant {

void FieldRow::clear()
{
    for (QString &c : m_cells)
        c.clear();
}

int FieldRow::typeCode() const
{
    bool ok = false;
    const int code = cell(TypeCode).toInt(&ok);
    // A stored code wins only when it parses and lies within the type range. Text that is not a
    // number, or a number out of range, falls back to matching the type name.
    if (ok && code >= 0 && code < FieldTypeCount)
        return code;
    return typeCodeOfName(typeName());
}

bool FieldRow::hasHoverColours() const
{
    const std::optional<int> on = wholeNumber(cell(HoverEffect));
    return on && *on != 0;
}

std::optional<int> FieldRow::listRows() const
{
    return boundedNumber(cell(Size), bounds::ListRows);
}

std::optional<int> FieldRow::maxLength() const
{
    return wholeNumber(cell(MaxLength));
}

int FieldRow::left(Place p) const
{
    return boundedNumberOr(leftText(p), bounds::Position, 0);
}

int FieldRow::top(Place p) const
{
    return boundedNumberOr(topText(p), bounds::Position, 0);
}

int FieldRow::width(Place p, int fallback) const
{
    return boundedNumberOr(widthText(p), bounds::Extent, fallback);
}

int FieldRow::height(Place p, int fallback) const
{
    return boundedNumberOr(heightText(p), bounds::Extent, fallback);
}

void FieldRow::setPlace(Place p, const QRect &r)
{
    // Writes the cells in the order the readers expect: mark, left, top, width, height.
    const int first = placedCell(p);
    setCell(first, QStringLiteral("1"));
    setCell(first + 1, QString::number(r.left()));
    setCell(first + 2, QString::number(r.top()));
    setCell(first + 3, QString::number(r.width()));
    setCell(first + 4, QString::number(r.height()));
}

void FieldRow::clearPlaces()
{
    // The label's cells directly follow the field's, so this one range covers both rectangles.
    for (int c = FieldPlaced; c <= LabelHeight; ++c)
        m_cells[size_t(c)].clear();
}

void FieldList::clear()
{
    for (FieldRow &r : m_rows)
        r.clear();
}

std::optional<int> FieldList::firstFreeSlot() const
{
    for (int i = 0; i < SlotCount; ++i)
        if (!m_rows[size_t(i)].isOccupied())
            return i;
    return std::nullopt;
}

std::optional<int> FieldList::slotOfName(const QString &name) const
{
    for (int i = 0; i < SlotCount; ++i)
        if (m_rows[size_t(i)].name() == name)
            return i;
    return std::nullopt;
}

void FieldList::refreshLastUsedSlot()
{
    // Scans every slot instead of stopping at the first empty one, so the last occupied slot is
    // found even with gaps. With no occupied slot, m_lastUsed is left unchanged.
    for (int i = 0; i < SlotCount; ++i)
        if (m_rows[size_t(i)].isOccupied())
            m_lastUsed = i;
}

} // namespace quorvant
