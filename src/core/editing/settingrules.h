#pragma once

#include "document/formsettings.h"
#include "document/processingmethod.h"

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

// The fixed entries of the lists settings choose from.
QStringList lengthUnits();            // pc pt in mm cm px em ex
QStringList lengthUnitsWithEmpty();   // the same and ""
QStringList widthUnits();             // the length units and %
QStringList widthUnitsPercentFirst(); // % and the length units
QStringList borderStyles();

} // namespace quorvant
