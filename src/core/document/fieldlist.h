#pragma once

#include <QRect>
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
    // A drop-down starts with the empty entry "Bitte wählen", which a
    // required one does not take. Empty in files that never set it.
    ChoicePrompt = 35,
};

constexpr int CellCount = 41;
constexpr int SlotCount = 100;

// Flags inside a row: "-1" is true, "0" false, an empty cell false.
inline const QString &flagText(bool on)
{
    static const QString t = QStringLiteral("-1"), f = QStringLiteral("0");
    return on ? t : f;
}
// A flag read loosely: any text but "0" and an empty cell sets it.
inline bool isFlagSet(const QString &cell)
{
    return !cell.isEmpty() && cell != QLatin1String("0");
}
// A flag read strictly: only the "-1" that flagText(true) writes sets it.
inline bool isStrictFlagSet(const QString &cell)
{
    return cell == flagText(true);
}

// The two rectangles a row stores for the positioned page: the field's own
// (cells 19 to 23) and its label's (cells 24 to 28), each a placed mark
// followed by left, top, width and height.
enum class Place {
    Field,
    Label
};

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

    // The texts of the row, as they are stored.
    const QString &name() const { return cell(FieldName); }
    const QString &label() const { return cell(LabelText); }
    const QString &defaultValue() const { return cell(DefaultValue); }
    const QString &options() const { return cell(Options); }
    const QString &typeName() const { return cell(TypeName); }
    const QString &prototype() const { return cell(Prototype); }
    const QString &errorMessage() const { return cell(ErrorMessage); }

    // The type code: the stored code when it is a decimal number of one of
    // the ten types; else (an empty cell, any other text or number) the
    // code of the type name, compared exactly; -1 when that names no type.
    int typeCode() const;
    void setTypeCode(int code) { setCell(TypeCode, QString::number(code)); }

    // Flags read strictly: only "-1" sets them; "0", an empty cell and any
    // other text leave them off. The setters write "-1" or "0".
    bool isRequired() const { return isStrictFlagSet(cell(Required)); }
    bool isEmail() const { return isStrictFlagSet(cell(IsEmail)); }
    bool isWholeRow() const { return isStrictFlagSet(cell(WholeRow)); }
    bool countsChars() const { return isStrictFlagSet(cell(CountChars)); }
    bool isMultiSelect() const { return isStrictFlagSet(cell(MultiSelect)); }
    bool usesMouseOut() const { return isStrictFlagSet(cell(UseMouseOut)); }
    bool hasChoicePrompt() const { return isStrictFlagSet(cell(ChoicePrompt)); }
    void setRequired(bool on) { setCell(Required, flagText(on)); }
    void setEmail(bool on) { setCell(IsEmail, flagText(on)); }
    void setWholeRow(bool on) { setCell(WholeRow, flagText(on)); }
    // The count flag alone; the editor mirrors it into CountCharsCopy.
    void setCountsChars(bool on) { setCell(CountChars, flagText(on)); }
    void setMultiSelect(bool on) { setCell(MultiSelect, flagText(on)); }
    void setUsesMouseOut(bool on) { setCell(UseMouseOut, flagText(on)); }
    // Written only where it is on, so that rows without it keep their
    // empty cell.
    void setChoicePrompt(bool on) { setCell(ChoicePrompt, on ? flagText(true) : QString()); }

    // A check box's preselection, read loosely: any text but "0" and an
    // empty cell checks the box. The setter writes "-1" or "0".
    bool isPreselected() const { return isFlagSet(cell(Preselected)); }
    void setPreselected(bool on) { setCell(Preselected, flagText(on)); }

    // The hover effect as the editor chooses it: on only for exactly "1".
    // The setter writes "1" or "0".
    bool hasHoverEffect() const { return cell(HoverEffect) == QLatin1String("1"); }
    void setHoverEffect(bool on) { setCell(HoverEffect, on ? QStringLiteral("1") : QStringLiteral("0")); }
    // The row changes its colours under the mouse: the hover cell is a
    // whole number (decimal or "0x" hexadecimal, blanks around it ignored)
    // other than 0. An empty cell or any other text gives none.
    bool hasHoverColours() const;

    // The number cells as they are stored; the page writes them as text.
    const QString &sizeText() const { return cell(Size); }
    const QString &maxLengthText() const { return cell(MaxLength); }
    const QString &rowsText() const { return cell(Rows); }
    const QString &colsText() const { return cell(Cols); }
    // The size as the visible rows of a list: a whole number brought into
    // bounds::ListRows; none for an empty cell or one that is not a whole
    // number.
    std::optional<int> listRows() const;
    // The maximum length: a whole number as it is, not bounded (only its
    // sign and 0 matter to the page); none for an empty cell or one that is
    // not a whole number.
    std::optional<int> maxLength() const;

    // A place is stored when its placed cell holds any text.
    bool isPlaced(Place p) const { return !cell(placedCell(p)).isEmpty(); }
    // The designer's own mark: the placed cell holds exactly "1".
    bool hasDesignerMark(Place p) const { return cell(placedCell(p)) == QLatin1String("1"); }
    // Left and top: whole numbers brought into bounds::Position; an empty
    // cell or one that is not a whole number gives 0.
    int left(Place p) const;
    int top(Place p) const;
    // Width and height: whole numbers brought into bounds::Extent; an empty
    // cell or one that is not a whole number gives the fallback.
    int width(Place p, int fallback) const;
    int height(Place p, int fallback) const;
    // The cells of a place as they are stored.
    const QString &leftText(Place p) const { return cell(placedCell(p) + 1); }
    const QString &topText(Place p) const { return cell(placedCell(p) + 2); }
    const QString &widthText(Place p) const { return cell(placedCell(p) + 3); }
    const QString &heightText(Place p) const { return cell(placedCell(p) + 4); }
    // Stores a rectangle with the designer's mark "1".
    void setPlace(Place p, const QRect &r);
    // Clears both places, cells 19 to 28.
    void clearPlaces();

private:
    static int placedCell(Place p) { return p == Place::Field ? FieldPlaced : LabelPlaced; }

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
