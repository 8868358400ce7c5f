#pragma once

#include "document/formsettings.h"
#include "document/processingmethod.h"

#include <QColor>
#include <QString>
#include <QVector>

namespace quorvant {

// Typing filters: whether a typed character is taken into a setting's edit
// field. Backspace is always taken; text the program sets is not filtered.
bool hasTypingFilter(Setting s);
bool acceptsTypedCharacter(Setting s, QChar c);

// The settings whose edit field turns light red while it is empty.
bool hasEmptyFieldMark(Setting s);
QColor emptyFieldMarkColour(const QString &text); // light red or white
inline QColor lightRed() { return QColor(255, 113, 113); }

// How a settings control is shown: the dependent-settings rules give, for
// the controls they govern, whether each is visible and enabled.
struct ControlState
{
    QString objectName;
    bool visible = true;
    bool enabled = true;
};
QVector<ControlState> dependentControlStates(const FormSettings &s);

// The colour pickers: which setting each sets and whether the dialog opens
// at the setting's swatch (else at the colour it held from its last use).
struct ColourPicker
{
    const char *button;
    Setting setting;
    bool opensAtSwatch;
};
const QVector<ColourPicker> &colourPickers();

// The reset buttons of the colours and the colour they set.
struct ColourReset
{
    const char *button;
    Setting setting;
    QRgb colour;
};
const QVector<ColourReset> &colourResets();

// The settings whose change rebuilds the page at once.
bool regeneratesOnChange(Setting s);

// The fixed entries of the lists settings choose from.
QStringList lengthUnits();            // pc pt in mm cm px em ex
QStringList lengthUnitsWithEmpty();   // the same and ""
QStringList widthUnits();             // the length units and %
QStringList widthUnitsPercentFirst(); // % and the length units
QStringList borderStyles();

} // namespace quorvant
