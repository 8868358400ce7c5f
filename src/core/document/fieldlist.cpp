#include "fieldlist.h"

namespace quorvant {

void FieldRow::clear()
{
    for (QString &c : m_cells)
        c.clear();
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
        if (m_rows[size_t(i)][FieldName] == name)
            return i;
    return std::nullopt;
}

void FieldList::refreshLastUsedSlot()
{
    for (int i = 0; i < SlotCount; ++i)
        if (m_rows[size_t(i)].isOccupied())
            m_lastUsed = i;
}

} // namespace quorvant
