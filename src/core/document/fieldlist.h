#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quorvant {

// The cells of a field row, in their stored order.
enum Cell : int {
    FieldName = 0,
    LabelText = 1,
    DefaultValue = 2,
    Size = 3,
    MaxLength = 4,
    Rows = 5,
    Cols = 6,
    Options = 7,
    TypeName = 8,
    Required = 9,
    Prototype = 10,
    ErrorMessage = 11,
    OverBackground = 12,
    OverColor = 13,
    OutBackground = 14,
    OutColor = 15,
    HoverEffect = 16,
    IsEmail = 17,
    UseMouseOut = 18,
    FieldPlaced = 19,
    FieldLeft = 20,
    FieldTop = 21,
    FieldWidth = 22,
    FieldHeight = 23,
    LabelPlaced = 24,
    LabelLeft = 25,
    LabelTop = 26,
    LabelWidth = 27,
    LabelHeight = 28,
    WholeRow = 29,
    Preselected = 30,
    CountChars = 31,
    TypeCode = 32,
    CountCharsCopy = 33,
    MultiSelect = 34,
};

constexpr int CellCount = 41;
constexpr int SlotCount = 100;

// Flags inside a row: "-1" is true, "0" false, an empty cell false.
inline const QString &flagText(bool on)
{
    static const QString t = QStringLiteral("-1"), f = QStringLiteral("0");
    return on ? t : f;
}
inline bool isFlagSet(const QString &cell)
{
    return !cell.isEmpty() && cell != QLatin1String("0");
}

class FieldRow
{
public:
    const QString &operator[](int cell) const { return m_cells[size_t(cell)]; }
    QString &operator[](int cell) { return m_cells[size_t(cell)]; }
    const QString &cell(int c) const { return m_cells[size_t(c)]; }
    void setCell(int c, const QString &v) { m_cells[size_t(c)] = v; }
    bool isOccupied() const { return !m_cells[FieldName].isEmpty(); }
    bool flag(int c) const { return isFlagSet(m_cells[size_t(c)]); }
    void clear();
    bool operator==(const FieldRow &o) const { return m_cells == o.m_cells; }
    bool operator!=(const FieldRow &o) const { return !(*this == o); }

private:
    std::array<QString, CellCount> m_cells;
};

// The ordered fields of the document: 100 slots, occupied ones contiguous
// from slot 0 as the list commands keep them.
class FieldList
{
public:
    const FieldRow &operator[](int slot) const { return m_rows[size_t(slot)]; }
    FieldRow &operator[](int slot) { return m_rows[size_t(slot)]; }
    const FieldRow &row(int slot) const { return m_rows[size_t(slot)]; }
    FieldRow &row(int slot) { return m_rows[size_t(slot)]; }

    void clear();
    bool isFull() const { return m_rows[SlotCount - 1].isOccupied(); }

    // The lowest slot whose name is empty; none when all are occupied.
    std::optional<int> firstFreeSlot() const;
    // The lowest slot whose name equals the text exactly.
    std::optional<int> slotOfName(const QString &name) const;

    // The highest occupied slot as found at the last refresh; an empty
    // list keeps the previous value.
    int lastUsedSlot() const { return m_lastUsed; }
    void refreshLastUsedSlot();
    void setLastUsedSlot(int slot) { m_lastUsed = slot; }

    // The highest cell index the rows carried in the file they were read
    // from: 10, 15, 30 or 40. A new document has 30.
    int rowLevel() const { return m_rowLevel; }
    void setRowLevel(int level) { m_rowLevel = level; }

    bool operator==(const FieldList &o) const { return m_rows == o.m_rows; }

private:
    std::array<FieldRow, SlotCount> m_rows;
    int m_lastUsed = 0;
    int m_rowLevel = 30;
};

} // namespace quorvant
