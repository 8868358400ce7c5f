#include "designermodel.h"

#include "base/bounds.h"
#include "document/fieldtype.h"
#include "document/fontfamily.h"
#include "generator/fieldmarkup.h"

namespace quorvant {

namespace {

const QString &sectionMark()
{
    static const QString mark = QStringLiteral("\u00A7\u00A7");
    return mark;
}

// The positions and sizes of the stored buttons, within their bounds.
int positionOr(const QString &text, int fallback)
{
    return boundedNumberOr(text, bounds::Position, fallback);
}

int extentOr(const QString &text, int fallback)
{
    return boundedNumberOr(text, bounds::Extent, fallback);
}

// A button's stored place ("left§§top§§width§§height§§"), within bounds;
// none when the setting is empty.
std::optional<QRect> storedButtonRect(const FormSettings &s, Setting position)
{
    const QString stored = s.text(position);
    if (stored.isEmpty())
        return std::nullopt;
    const QStringList parts = stored.split(sectionMark());
    return QRect(positionOr(parts.value(0), 0), positionOr(parts.value(1), 0), extentOr(parts.value(2), 100),
                 extentOr(parts.value(3), 20));
}

// The designer's label font size: the form row size minus 2 points; a size
// that is not a whole number counts as the usual 10 points.
int labelPointSize(const FormDocument &doc)
{
    return boundedNumberOr(doc.settings.text(Setting::ed_height_form), bounds::FontPoints, 10) - 2;
}

// The default layout: labels at left 18, fields at left 120 or right of
// the widest label, on the designer's 6-pixel grid.
constexpr int DefaultLabelLeft = 18;
constexpr int DefaultFieldLeft = 120;
// Room for the character counter below a text area, and the size in
// points the page writes a check box caption in (the browser's 16 pixels).
constexpr int CounterRoom = CounterGap + 20;
constexpr int CaptionPointSize = 12;

int onGrid(int pixels)
{
    return (pixels + 5) / 6 * 6;
}

// From one row's top to the next: 36 pixels, or the row's height and 12
// pixels of room, on the grid.
int rowStep(int rowHeight)
{
    return qMax(36, onGrid(rowHeight + 12));
}

struct Kind
{
    DesignerKind kind;
    QSize size;
};

std::optional<Kind> fieldKind(const QString &typeName)
{
    switch (typeCodeOfName(typeName)) {
    case int(FieldType::TextInput):
    case int(FieldType::Password):
    case int(FieldType::Attachment):
        return Kind{DesignerKind::SingleLineEdit, QSize(121, 21)};
    case int(FieldType::Captcha):
        // The page shows the captcha picture with the code input below it.
        return Kind{DesignerKind::SingleLineEdit, QSize(185, 72)};
    case int(FieldType::TextArea):
        return Kind{DesignerKind::MultiLineEdit, QSize(185, DefaultTextAreaHeight)};
    case int(FieldType::Checkbox):
        return Kind{DesignerKind::CheckBox, QSize(97, 17)};
    case int(FieldType::Radio):
        return Kind{DesignerKind::RadioGroup, QSize(185, 105)};
    case int(FieldType::List):
        return Kind{DesignerKind::ListBox, QSize(121, 48)};
    case int(FieldType::Dropdown):
        return Kind{DesignerKind::ComboBox, QSize(145, 21)};
    default:
        return std::nullopt;
    }
}

// A stored place over a control's default size: a width or height cell
// left empty keeps the default, one that is not a whole number gives 50
// or 20 pixels.
QRect storedRect(const FieldRow &row, Place p, QSize size)
{
    if (!row.widthText(p).isEmpty())
        size.setWidth(row.width(p, 50));
    if (!row.heightText(p).isEmpty())
        size.setHeight(row.height(p, 20));
    return QRect(QPoint(row.left(p), row.top(p)), size);
}

} // namespace

std::optional<int> cssLengthInPixels(const QString &number, const QString &unit)
{
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    if (!ok || number.trimmed().isEmpty() || !(value >= 0))
        return std::nullopt;
    // CSS units at 96 pixels to the inch; em and ex at the browser's usual
    // 16-pixel font.
    double perUnit = 0;
    if (unit == QLatin1String("px"))
        perUnit = 1;
    else if (unit == QLatin1String("pt"))
        perUnit = 96.0 / 72.0;
    else if (unit == QLatin1String("pc"))
        perUnit = 16;
    else if (unit == QLatin1String("in"))
        perUnit = 96;
    else if (unit == QLatin1String("cm"))
        perUnit = 96.0 / 2.54;
    else if (unit == QLatin1String("mm"))
        perUnit = 96.0 / 25.4;
    else if (unit == QLatin1String("em"))
        perUnit = 16;
    else if (unit == QLatin1String("ex"))
        perUnit = 8;
    else
        return std::nullopt;
    return bounds::Extent.clamp(int(qMin(value * perUnit + 0.5, double(bounds::Extent.max))));
}

QString buttonPositionText(const QRect &r)
{
    const QString &m = sectionMark();
    return QString::number(r.left()) + m + QString::number(r.top()) + m + QString::number(r.width()) + m
        + QString::number(r.height()) + m;
}

DesignerLayout buildDesignerControls(const FormDocument &doc, const TextMeasurer *measurer)
{
    const FormSettings &s = doc.settings;
    const FieldList &fields = doc.fields;
    DesignerLayout layout;

    const QString width = s.text(Setting::ed_frm_width);
    const QString unit = s.text(Setting::cmb_ein_frm_width);
    const std::optional<int> pixels = cssLengthInPixels(width, unit);
    // A width in percent, or one the page does not write, shows as the
    // whole area.
    layout.fillArea = !pixels;
    layout.formWidth = layout.fillArea ? 0 : *pixels;
    layout.windowWidth = layout.fillArea ? 0 : *pixels + 160;
    layout.widthText = width + unit;
    layout.fieldCount = fields.firstFreeSlot().value_or(SlotCount);

    const QString labelFont = primaryFontFamily(s.text(Setting::cmb_fonts_form));
    const int labelSize = labelPointSize(doc);
    // Measured sizes stay within bounds, however long the text.
    auto measure = [measurer](const QString &family, int points, const QString &text) {
        return QSize(bounds::Extent.clamp(measurer ? measurer->textWidth(family, points, text) : 0),
                     bounds::Extent.clamp(measurer ? measurer->textHeight(family, points) : 0));
    };
    // The default layout stacks the rows 36 pixels apart, further where a
    // taller control needs the room, and puts the fields right of the
    // widest label beside a field, so that no two controls cover each
    // other.
    int widestLabel = 0;
    for (int n = 0; n < layout.fieldCount; ++n)
        if (!fields[n].label().isEmpty() && fieldKind(fields[n].typeName()))
            widestLabel = qMax(widestLabel, measure(labelFont, labelSize, fields[n].label()).width());
    const int fieldLeft = qMax(DefaultFieldLeft, onGrid(DefaultLabelLeft + widestLabel + 12));
    int defaultTop = 10;
    // The rows the user has not placed yet (fields added after an
    // arrangement was stored) and how far each advances the stack.
    struct OpenRow
    {
        int label = -1;
        int field = -1;
        int advance = 0;
    };
    QVector<OpenRow> openRows;
    int placedBottom = -1; // the lowest edge of what the user placed
    for (int n = 0; n < layout.fieldCount; ++n) {
        const FieldRow &row = fields[n];
        const bool rowPlaced = row.isPlaced(Place::Label) || row.hasDesignerMark(Place::Field);
        OpenRow open;
        const int topBefore = defaultTop;
        int rowHeight = 0;
        if (!row.label().isEmpty()) {
            DesignerItem label;
            label.kind = DesignerKind::Label;
            label.tag = n + 1;
            label.text = row.label();
            label.fontFamily = labelFont;
            label.fontPointSize = labelSize;
            const QSize size = measure(labelFont, labelSize, label.text);
            rowHeight = size.height();
            // A label is placed by any mark, a field (below) only by
            // the designer's own "1".
            label.rect = row.isPlaced(Place::Label) ? storedRect(row, Place::Label, size)
                                                    : QRect(QPoint(DefaultLabelLeft, defaultTop), size);
            if (row.isPlaced(Place::Label))
                placedBottom = qMax(placedBottom, label.rect.bottom() + 1);
            open.label = int(layout.items.size());
            layout.items.append(label);
        }

        // The control follows the type name, not the stored type code.
        const std::optional<Kind> kind = fieldKind(row.typeName());
        if (!kind) {
            defaultTop += rowStep(rowHeight);
            if (!rowPlaced && open.label >= 0)
                openRows.append({open.label, -1, defaultTop - topBefore});
            continue;
        }
        DesignerItem field;
        field.kind = kind->kind;
        field.tag = n + 1;
        QSize size = kind->size;
        switch (field.kind) {
        case DesignerKind::CheckBox:
            // Wide enough for its caption, which the page writes in the
            // page's own font.
            field.text = row.defaultValue();
            size.setWidth(qMax(size.width(), measure(labelFont, CaptionPointSize, field.text).width() + 24));
            break;
        case DesignerKind::RadioGroup:
            // High enough for every choice, one line each.
            field.items = splitChoices(row.options());
            size.setHeight(qMax(size.height(), int(qMin<qsizetype>(22 * field.items.size(), bounds::Extent.max))));
            break;
        case DesignerKind::ListBox:
            field.items = splitChoices(row.options());
            if (const std::optional<int> rows = row.listRows())
                size.setHeight(15 * *rows);
            break;
        case DesignerKind::ComboBox:
            field.items = splitChoices(row.options());
            if (row.hasChoicePrompt())
                field.items.prepend(QStringLiteral("Bitte wählen"));
            field.text = row.name();
            break;
        default:
            field.text = row.name();
        }
        field.rect = row.hasDesignerMark(Place::Field) ? storedRect(row, Place::Field, size)
                                                       : QRect(QPoint(fieldLeft, defaultTop), size);
        // A counted text area has its counter below it.
        const int counter = isTextAreaPrototype(row.prototype()) && isCountedTextArea(row) ? CounterRoom : 0;
        if (row.hasDesignerMark(Place::Field))
            placedBottom = qMax(placedBottom, field.rect.bottom() + 1 + counter);
        open.field = int(layout.items.size());
        layout.items.append(field);
        defaultTop += rowStep(qMax(rowHeight, field.rect.height() + counter));
        if (!rowPlaced) {
            open.advance = defaultTop - topBefore;
            openRows.append(open);
        }
    }

    // Fields added after an arrangement was stored go below what the user
    // placed, one row after another, and the buttons move down below them.
    int buttonShift = 0;
    int buttonTop = defaultTop;
    if (placedBottom >= 0 && !openRows.isEmpty()) {
        int top = onGrid(placedBottom + 12);
        for (const OpenRow &open : std::as_const(openRows)) {
            for (int index : {open.label, open.field})
                if (index >= 0)
                    layout.items[index].rect.moveTop(top);
            top += open.advance;
        }
        buttonTop = top;
        int storedTop = bounds::Extent.max;
        for (Setting position :
             {Setting::ed_inh_senden_hint, Setting::ed_inh_loeschen_hint, Setting::ed_inh_drucken_hint})
            if (const std::optional<QRect> r = storedButtonRect(s, position))
                storedTop = qMin(storedTop, r->top());
        if (storedTop < top)
            buttonShift = top - storedTop;
    }

    struct Button
    {
        Setting shown, caption, position;
        int tag;
        const char *name;
        int defaultLeft;
    };
    static const Button buttons[] = {
        {Setting::chk_senden, Setting::ed_inh_senden, Setting::ed_inh_senden_hint, SubmitButtonTag, "btn_send_mail", 0},
        {Setting::chk_loeschen, Setting::ed_inh_loeschen, Setting::ed_inh_loeschen_hint, ResetButtonTag,
         "btn_del_content", 124},
        {Setting::chk_drucken, Setting::ed_inh_drucken, Setting::ed_inh_drucken_hint, PrintButtonTag,
         "btn_print_content", 248},
    };
    for (const Button &b : buttons) {
        if (!s.flag(b.shown))
            continue;
        DesignerItem item;
        item.kind = DesignerKind::PushButton;
        item.tag = b.tag;
        item.name = QLatin1String(b.name);
        item.text = s.text(b.caption);
        item.fontPointSize = 10;
        const std::optional<QRect> stored = storedButtonRect(s, b.position);
        item.rect = stored ? stored->translated(0, buttonShift) : QRect(fieldLeft + b.defaultLeft, buttonTop, 120, 25);
        layout.items.append(item);
    }
    return layout;
}

void storePositions(FormDocument &doc, const QVector<DesignerItem> &items)
{
    for (const DesignerItem &item : items) {
        const QRect &r = item.rect;
        if (item.isButton()) {
            const Setting s = item.tag == SubmitButtonTag ? Setting::ed_inh_senden_hint
                : item.tag == ResetButtonTag              ? Setting::ed_inh_loeschen_hint
                                                          : Setting::ed_inh_drucken_hint;
            doc.settings.setText(s, buttonPositionText(r));
            continue;
        }
        if (item.slot() < 0 || item.slot() >= SlotCount)
            continue;
        doc.fields[item.slot()].setPlace(item.kind == DesignerKind::Label ? Place::Label : Place::Field, r);
    }
}

void deletePositions(FormDocument &doc)
{
    for (int slot = 0; slot < SlotCount; ++slot)
        doc.fields[slot].clearPlaces();
    doc.settings.setText(Setting::ed_inh_senden_hint, QString());
    doc.settings.setText(Setting::ed_inh_loeschen_hint, QString());
    doc.settings.setText(Setting::ed_inh_drucken_hint, QString());
}

} // namespace quorvant
