#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace quorvant {

// The font lists of the settings (cmb_fonts, cmb_fonts_body, ...). An item
// shows a font's name and stores its value: a web font the stack that
// gives the browser a fallback, an installed font its family name. The two
// groups stand under headings that cannot be chosen.
namespace fontlists {

// The roles of an item: the value a pick stores, the name it shows (none
// for a heading), and the untranslated text of a heading.
constexpr int ValueRole = 0x0100 + 20; // Qt::UserRole + 20
constexpr int NameRole = ValueRole + 1;
constexpr int HeadingRole = ValueRole + 2;

// Fills the list: the heading of the web fonts, the web fonts, the heading
// of the installed fonts, then `installed` (as installedFontChoices gives
// them). Sends no signals.
void fill(QComboBox *box, const QStringList &installed);

// Shows a stored value: the item that stores it, else the item of that
// name, else the value itself (typed into an editable list, an item of its
// own in a fixed one), so that nothing is lost.
void show(QComboBox *box, const QString &value);

// The value to store for what the list shows: the value of the item whose
// name is shown; text typed into an editable list that names no item as
// it is.
QString value(const QComboBox *box);

// The headings in the interface language.
void retranslate(QComboBox *box);

// The installed fonts the lists offer (installedFontChoices): fonts the
// program itself brings along are no choice for a page.
QStringList installedChoices();

} // namespace fontlists

} // namespace quorvant
