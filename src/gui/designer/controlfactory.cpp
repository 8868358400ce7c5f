/*
 * Creates the Qt widget that stands for one designer item, chosen by the item's kind and parented
 * to the given widget. After the switch every control gets the item's name when it has one, its
 * tag in the property "tag", and the item's rectangle as geometry. Edit boxes are read-only, and
 * radio choices go into a flat group box.
 */
#include "controlfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvant {

namespace {

// One radio button per choice, stacked without spacing; the trailing stretch keeps them at the top
// when the box is taller than they need.
QWidget *radioGroup(const QStringList &choices, QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setFlat(true);
    auto *lay = new QVBoxLayout(group);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->setSpacing(0);
    for (const QString &choice : choices)
        lay->addWidget(new QRadioButton(choice, group));
    lay->addStretch(1);
    return group;
}

} // namespace

QWidget *createDesignerControl(const DesignerItem &item, QWidget *parent)
{
    QWidget *w = nullptr;
    switch (item.kind) {
    case DesignerKind::Label: {
        auto *label = new QLabel(item.text, parent);
        // Plain text, so that markup in the item's text shows as typed.
        label->setTextFormat(Qt::PlainText);
        QFont font(item.fontFamily);
        // A size of zero or less keeps the family's default size, while a push button falls back
        // to 10 points.
        if (item.fontPointSize > 0)
            font.setPointSize(item.fontPointSize);
        label->setFont(font);
        w = label;
        break;
    }
    case DesignerKind::SingleLineEdit: {
        auto *edit = new QLineEdit(item.text, parent);
        edit->setReadOnly(true);
        // Cursor at 0 so that a text longer than the box shows its start.
        edit->setCursorPosition(0);
        w = edit;
        break;
    }
    case DesignerKind::MultiLineEdit: {
        auto *edit = new QPlainTextEdit(item.text, parent);
        edit->setReadOnly(true);
        w = edit;
        break;
    }
    case DesignerKind::CheckBox:
        w = new QCheckBox(item.text, parent);
        break;
    case DesignerKind::RadioGroup:
        w = radioGroup(item.items, parent);
        break;
    case DesignerKind::ListBox: {
        auto *list = new QListWidget(parent);
        list->addItems(item.items);
        w = list;
        break;
    }
    case DesignerKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // Editable so that setEditText can show the item's text even when it is not one of the
        // choices.
        combo->setEditable(true);
        combo->addItems(item.items);
        combo->setEditText(item.text);
        w = combo;
        break;
    }
    case DesignerKind::PushButton: {
        auto *button = new QPushButton(item.text, parent);
        // Keeps the button from becoming the default button when it has focus.
        button->setAutoDefault(false);
        QFont font = button->font();
        font.setPointSize(item.fontPointSize > 0 ? item.fontPointSize : 10);
        button->setFont(font);
        w = button;
        break;
    }
    }
    // An empty name leaves the widget's object name unset.
    if (!item.name.isEmpty())
        w->setObjectName(item.name);
    w->setProperty("tag", item.tag);
    w->setGeometry(item.rect);
    return w;
}

} // namespace quorvant
