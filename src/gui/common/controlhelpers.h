#pragma once

#include <QColor>
#include <QStringList>
#include <QValidator>

#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace quorvant {

// Drops typed characters an input does not take; text the program sets is
// not checked.
class CharacterValidator : public QValidator
{
public:
    CharacterValidator(std::function<bool(QChar)> accepts, QObject *parent)
        : QValidator(parent), m_accepts(std::move(accepts))
    {}
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (!m_accepts(c))
                return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> m_accepts;
};

// Shows a colour in a swatch field.
void paintSwatch(QWidget *swatch, const QColor &colour);

// Shows a text field the user cannot type into as such: on the window's
// background instead of an input's, its text still selectable and in the
// normal colour. With `readOnly` false it looks like an input again.
void showAsReadOnly(QLineEdit *edit, bool readOnly = true);
// Does so for every read-only text field of a window (colour codes, set by
// their colour buttons).
void showReadOnlyFields(QWidget *window);

// The texts of a list box's entries, in order.
QStringList listWidgetEntries(const QListWidget *list);
// The row of the selected entry of a list box, or -1 when none is selected.
int selectedListRow(const QListWidget *list);

// Centres a dialog on the window it belongs to (on the screen when that
// window is not shown).
void centreOnParent(QWidget *dialog);
// Brings a window to the front; a modal dialog runs until it is closed.
// Nothing happens for none.
void showWindow(QWidget *window);

} // namespace quorvant
