#pragma once

#include "document/formdocument.h"
#include "generator/generationcontext.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorvant {

// The controls of the positioning designer: one per label, field and
// button, each with the tag that says where its position is stored.
enum class DesignerKind {
    Label,
    SingleLineEdit,
    MultiLineEdit,
    CheckBox,
    RadioGroup,
    ListBox,
    ComboBox,
    PushButton
};

constexpr int SubmitButtonTag = 999;
constexpr int ResetButtonTag = 998;
constexpr int PrintButtonTag = 997;

struct DesignerItem
{
    DesignerKind kind = DesignerKind::Label;
    int tag = 0;        // slot + 1 for a field or its label; 999, 998, 997 for the buttons
    QString name;       // "btn_send_mail", "btn_del_content", "btn_print_content" for the buttons
    QString text;       // the caption or text the control shows
    QStringList items;  // the choices of a radio group, list or drop-down
    QString fontFamily; // labels: the form row font
    int fontPointSize = 0;
    QRect rect; // left, top, width and height in pixels on the field area

    bool isButton() const { return kind == DesignerKind::PushButton; }
    int slot() const { return tag - 1; }
};

struct DesignerLayout
{
    QVector<DesignerItem> items; // in creation order
    int fieldCount = 0;          // N: the first free slot, 100 when all are occupied
    bool fillArea = false;       // width unit "%" (or no width): the window is maximised
    int formWidth = 0;           // the width box in pixels otherwise
    int windowWidth = 0;         // the window's width then: form width + 160
    QString widthText;           // the width and its unit, as shown ("400pt")
};

// A CSS length of the form box (a number and one of px, pt, pc, in, cm,
// mm, em, ex) in screen pixels as a browser draws it at 96 dpi, within
// bounds::Extent; none for a percentage, an empty unit or no number.
std::optional<int> cssLengthInPixels(const QString &number, const QString &unit);

// Builds the designer's controls from the document: stored positions where
// the document has them, the stacked default layout elsewhere.
DesignerLayout buildDesignerControls(const FormDocument &doc, const TextMeasurer *measurer);

// Stores the positions of the controls into the document: cells 19 to 28 of
// the field rows and the three button position settings.
void storePositions(FormDocument &doc, const QVector<DesignerItem> &items);

// Clears cells 19 to 28 of every slot and the three button positions.
void deletePositions(FormDocument &doc);

// The position setting of a button: left, top, width, height, each
// followed by "§§".
QString buttonPositionText(const QRect &r);

} // namespace quorvant
