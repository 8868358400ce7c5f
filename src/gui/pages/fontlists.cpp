/*
 * Builds and reads the font combo boxes. The fill function puts a heading, the web fonts, a second
 * heading and the installed families into the box's standard item model, and each font item
 * carries its stored value, shown name and group in item roles. The show function selects the item
 * for a stored value, and value reads back what to store. The retranslate function renews the
 * heading texts and the tool tips for each group from those roles. Headings keep their
 * untranslated text, so each later translation starts from the source string.
 */
#include "fontlists.h"

#include "document/fontfamily.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace quorvant::fontlists {

namespace {

// Must match the context named in the QT_TRANSLATE_NOOP marks and translate calls below, or the
// translated texts are not found.
const char *const Context = "quorvant::FontLists";
const char *const WebHeading = QT_TRANSLATE_NOOP("quorvant::FontLists", "Web-Schriften (bei fast jedem Besucher)");
const char *const InstalledHeading = QT_TRANSLATE_NOOP("quorvant::FontLists", "Nur auf diesem Rechner installiert");

enum class Group {
    Web,
    Installed,
    Other
};
// Comes right after HeadingRole, so it does not collide with the three roles the header declares.
constexpr int GroupRole = HeadingRole + 1;

void addHeading(QStandardItemModel *model, const char *text)
{
    auto *item = new QStandardItem(QCoreApplication::translate(Context, text));
    // With no flags the heading can be neither selected nor chosen.
    item->setFlags(Qt::NoItemFlags);
    // The source text is kept so later retranslations start from it, not from a string that is
    // already translated.
    item->setData(QString::fromLatin1(text), HeadingRole);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    model->appendRow(item);
}

void addFont(QStandardItemModel *model, const QString &name, const QString &value, Group group)
{
    auto *item = new QStandardItem(name);
    item->setData(value, ValueRole);
    item->setData(name, NameRole);
    // The group decides which tool tip retranslate gives the item.
    item->setData(int(group), GroupRole);
    model->appendRow(item);
}

QStandardItemModel *modelOf(const QComboBox *box)
{
    // This is null when the box uses a model other than QStandardItemModel; in that case fill
    // stops after clearing and show adds no item.
    return qobject_cast<QStandardItemModel *>(box->model());
}

// The item showing a font of this name; headings have none.
int itemNamed(const QComboBox *box, const QString &name)
{
    // The match is exact and case-sensitive on NameRole. Headings store no name, so they never
    // match, and -1 means no item has this name.
    return box->findData(name, NameRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

void fill(QComboBox *box, const QStringList &installed)
{
    // Blocks the index change signals of the clear and the refill until the function returns.
    const QSignalBlocker block(box);
    box->clear();
    QStandardItemModel *model = modelOf(box);
    if (!model)
        return;
    addHeading(model, WebHeading);
    for (const WebFont &font : webFonts())
        addFont(model, font.name, font.stack, Group::Web);
    addHeading(model, InstalledHeading);
    for (const QString &family : installed)
        addFont(model, family, family, Group::Installed);
    // Typing completes font names, never a heading; typed text is a value,
    // not an item of the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter *completer = box->completer())
        completer->setCompletionRole(NameRole);
    // No item is current after a fill.
    box->setCurrentIndex(-1);
    retranslate(box);
}

namespace {

void fitPopup(QComboBox *box)
{
    // The list opens wide enough for its headings where the box is narrow.
    QAbstractItemView *view = box->view();
    // Example: a widest item of 200 pixels, a 15-pixel scroll bar and a 1-pixel frame give 200 +
    // 15 + 2 + 8 = 225 pixels.
    view->setMinimumWidth(view->sizeHintForColumn(0) + view->verticalScrollBar()->sizeHint().width()
                          + 2 * view->frameWidth() + 8);
}

} // namespace

void show(QComboBox *box, const QString &value)
{
    // The stored value is tried first, then the shown name; so a value equal to a web font's name
    // but not to its stack still finds that font.
    int i = box->findData(value, ValueRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0)
        i = itemNamed(box, value);
    if (i >= 0) {
        box->setCurrentIndex(i);
        if (box->isEditable())
            box->setEditText(box->itemText(i));
    } else if (box->isEditable()) {
        // An editable box shows an unknown value as typed text and adds no item.
        box->setEditText(value);
    } else if (value.isEmpty()) {
        // An empty value in a fixed list means nothing is chosen.
        box->setCurrentIndex(-1);
    } else if (QStandardItemModel *model = modelOf(box)) {
        // A value from a file that the list does not offer still shows.
        addFont(model, value, value, Group::Other);
        // The new item is appended last, so count() - 1 is its index.
        box->setCurrentIndex(box->count() - 1);
    }
    if (box->isEditable())
        box->lineEdit()->setCursorPosition(0);
}

QString value(const QComboBox *box)
{
    const QString text = box->currentText();
    // An editable box can show typed text that is not its current item, so the item is looked up
    // by the shown name; a fixed box uses its current index.
    const int i = box->isEditable() ? itemNamed(box, text) : box->currentIndex();
    const QVariant stored = i >= 0 ? box->itemData(i, ValueRole) : QVariant();
    // When no item matches or the item has no stored value, the text is returned as shown; for
    // example, a typed name that no item has is stored exactly as typed.
    return stored.isValid() ? stored.toString() : text;
}

void retranslate(QComboBox *box)
{
    // The guard fits the popup when the function returns, after the texts have changed.
    const auto fit = qScopeGuard([box] { fitPopup(box); });
    for (int i = 0; i < box->count(); ++i) {
        const QString heading = box->itemData(i, HeadingRole).toString();
        if (!heading.isEmpty()) {
            // Translated again from the stored source text each time, so repeated language changes
            // never translate a translation.
            box->setItemText(i, QCoreApplication::translate(Context, heading.toLatin1().constData()));
            continue;
        }
        switch (Group(box->itemData(i, GroupRole).toInt())) {
        case Group::Web:
            box->setItemData(i,
                             QCoreApplication::translate("quorvant::FontLists",
                                                         "Die Seite nennt: %1. Der Browser nimmt die erste "
                                                         "Schrift davon, die der Besucher hat.")
                                 .arg(box->itemData(i, ValueRole).toString()),
                             Qt::ToolTipRole);
            break;
        case Group::Installed:
            box->setItemData(i,
                             QCoreApplication::translate("quorvant::FontLists",
                                                         "Nur auf diesem Rechner installiert: Besucher ohne diese "
                                                         "Schrift sehen die Standardschrift ihres Browsers."),
                             Qt::ToolTipRole);
            break;
        // Items that show added for unknown values get no tool tip.
        case Group::Other:
            break;
        }
    }
}

QStringList installedChoices()
{
    QStringList families;
    // Families private to the program are dropped before installedFontChoices filters the rest.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    return installedFontChoices(families);
}

} // namespace quorvant::fontlists
