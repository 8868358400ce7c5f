#pragma once

#include "document/formsettings.h"
#include "document/processingmethod.h"

#include <QColor>
#include <QRgb>
#include <QString>
#include <QVector>

namespace quorvant {

// How a settings control is shown: the dependent-settings rules give, for
// the controls they govern, whether each is visible and enabled.
struct ControlState
{
    QString objectName;
    bool visible = true;
    bool enabled = true;
};
QVector<ControlState> dependentControlStates(const FormSettings &s);

// The colour pickers: which setting each sets. The dialog opens at the
// setting's current colour (pickerStartColour).
struct ColourPicker
{
    const char *button;
    Setting setting;
};
const QVector<ColourPicker> &colourPickers();
// The colour a picker's dialog starts from: the colour the setting's text
// names, or the swatch's where the text names none.
QColor pickerStartColour(const FormSettings &s, Setting colour);

// The reset buttons of the colours and the colour they set.
struct ColourReset
{
    const char *button;
    Setting setting;
    QRgb colour;
};
const QVector<ColourReset> &colourResets();

// The fixed entries of the lists settings choose from.
QStringList lengthUnits();            // pc pt in mm cm px em ex
QStringList lengthUnitsWithEmpty();   // the same and ""
QStringList widthUnits();             // the length units and %
QStringList widthUnitsPercentFirst(); // % and the length units
QStringList borderStyles();

} // namespace quorvant
