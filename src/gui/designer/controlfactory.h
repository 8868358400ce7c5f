#pragma once

#include "positioning/designermodel.h"

class QWidget;

namespace quorvant {

// The real control that stands for a designer item: an edit box, a text
// area, a check box, a radio group, a list, a drop-down, a label or a push
// button, with its texts, font and place. It carries the item's tag in the
// property "tag"; a button also its name.
QWidget *createDesignerControl(const DesignerItem &item, QWidget *parent);

} // namespace quorvant
