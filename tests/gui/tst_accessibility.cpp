#include "guitestsupport.h"

#include "base/language.h"
#include "designer/designerwindow.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWebEngineView>

using namespace quorvant;

namespace {

// A window's own part that takes input: an edit, a list, a button, a code
// view, a browser view, or any other widget that takes the keyboard focus
// by Tab. Qt's own parts (object names "qt_..."), the parts inside an input
// and the designer's pictures of the form (no mouse, no keyboard) are not.
bool isInput(const QWidget *w)
{
    // A tab bar is read by its tabs; a tab widget, and a widget that hands
    // its focus on, only hold inputs.
    if (qobject_cast<const QTabBar *>(w))
        return true;
    if (qobject_cast<const QTabWidget *>(w))
        return false;
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->focusPolicy() == Qt::NoFocus)
        return false;
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QsciScintilla *>(w)
        || qobject_cast<const QWebEngineView *>(w) || qobject_cast<const QAbstractSlider *>(w))
        return true;
    return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus);
}

QString withoutAccelerator(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed();
}

// The name a screen reader says for an input, counted only from what the
// window sets: its accessible name, the text of a label beside it (a
// sibling whose buddy it is) or, for a button, its own words ("..." or "X"
// say nothing).
QString nameOf(const QWidget *w)
{
    if (!w->accessibleName().trimmed().isEmpty())
        return w->accessibleName();
    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << withoutAccelerator(tabs->tabText(i));
        return texts.contains(QString()) ? QString() : texts.join(u' ');
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QString text = withoutAccelerator(button->text());
        if (text.count(QRegularExpression(QStringLiteral("\\w"))) >= 2)
            return text;
    }
    if (const QWidget *parent = w->parentWidget()) {
        for (const QObject *o : parent->children()) {
            const auto *label = qobject_cast<const QLabel *>(o);
            if (label && label->buddy() == w && !withoutAccelerator(label->text()).isEmpty())
                return withoutAccelerator(label->text());
        }
    }
    return QString();
}

void collectInputs(QWidget *parent, QList<QWidget *> &inputs)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if (isInput(w))
            inputs << w; // its parts belong to it
        else
            collectInputs(w, inputs);
    }
}

// The program's windows: every top-level window but menus, pop-ups and
// tool tips.
QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (qobject_cast<QMenu *>(w) || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        windows << w;
    }
    return windows;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(w->window()->objectName(), QLatin1String(w->metaObject()->className()), w->objectName());
}

// A widget's place on `top`.
QRect rectIn(const QWidget *w, const QWidget *top)
{
    return QRect(w->mapTo(top, QPoint(0, 0)), w->size());
}

// Whether `b` comes after `a` when read line by line: on the same line to
// the right, or on a lower line.
bool readsAfter(const QRect &a, const QRect &b)
{
    const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
    return sameLine ? b.center().x() > a.center().x() : b.center().y() > a.center().y();
}

// Whether box `b` comes after box `a` when boxes are read column by column:
// below it in the same column, or in a column further right.
bool boxReadsAfter(const QRect &a, const QRect &b)
{
    constexpr int slack = 4;
    const bool overlapsHorizontally = b.left() < a.right() && a.left() < b.right();
    return b.left() >= a.right() - slack || (overlapsHorizontally && b.top() >= a.bottom() - slack);
}

// The line edit of a drop-down or a number box.
bool isPartOfAnInput(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

// The index of the item of `layout` that holds `w`: the widget itself, a
// widget around it or a layout with it inside; -1 for none.
int itemHolding(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (const QWidget *held = item->widget()) {
            if (held == w || held->isAncestorOf(w))
                return i;
        } else if (const QLayout *inner = item->layout()) {
            if (itemHolding(inner, w) >= 0)
                return i;
        }
    }
    return -1;
}

// Whether Tab from `a` to `b` keeps the visual order. Where the two stand
// in different parts of a layout that each hold more (a group, a column,
// a row of inputs) the parts are read column by column; otherwise the two
// inputs are read line by line.
bool tabKeepsOrder(const QWidget *a, const QWidget *b, const QWidget *page)
{
    if (a->isAncestorOf(b))
        return true;
    const QWidget *common = a->parentWidget();
    while (common && !common->isAncestorOf(b))
        common = common->parentWidget();
    const QLayout *layout = common ? common->layout() : nullptr;
    while (layout) {
        const int ia = itemHolding(layout, a);
        const int ib = itemHolding(layout, b);
        if (ia < 0 || ib < 0)
            break;
        QLayoutItem *itemA = layout->itemAt(ia);
        QLayoutItem *itemB = layout->itemAt(ib);
        if (ia == ib) {
            layout = itemA->layout();
            continue;
        }
        const bool partA = itemA->layout() || itemA->widget() != a;
        const bool partB = itemB->layout() || itemB->widget() != b;
        if (partA && partB) {
            const QPoint offset = common->mapTo(page, QPoint(0, 0));
            return boxReadsAfter(itemA->geometry().translated(offset), itemB->geometry().translated(offset));
        }
        break;
    }
    return readsAfter(rectIn(a, page), rectIn(b, page));
}

} // namespace

class TestAccessibility : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    void choose(Language language)
    {
        control<QAction>(language == Language::English ? "act_english" : "act_german")->trigger();
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every input of every window has a name a screen reader can say, in
    // both languages: its own accessible name, a label tied to it, or its
    // own words.
    void everyInputHasAName_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Deutsch") << int(Language::German);
        QTest::newRow("English") << int(Language::English);
    }

    void everyInputHasAName()
    {
        QFETCH(int, language);
        start(writeProject(QStringLiteral("felder.qvt"), [](FormDocument &doc) {
            doc.fields[0][FieldName] = QStringLiteral("Vorname");
            doc.fields[0][TypeName] = QStringLiteral("Eingabefeld (einzeilig)");
        }));
        choose(Language(language));
        // The designer builds its controls when shown.
        window->windows().designer->show();
        QVERIFY(QTest::qWaitForWindowExposed(window->windows().designer));

        const QList<QWidget *> windows = programWindows();
        QStringList names;
        for (const QWidget *w : windows)
            names << w->objectName();
        // The main window and every window created at start-up.
        for (const char *expected : {"TForm1", "Tnew_field", "Tmenu_list", "Turl_list", "Temail_list", "Tcaptcha_list",
                                     "Texport_form", "Tctrl_move", "Tperm_preview"})
            QVERIFY2(names.contains(QLatin1String(expected)), expected);

        QStringList unnamed;
        int checked = 0;
        for (QWidget *top : windows) {
            QList<QWidget *> inputs;
            collectInputs(top, inputs);
            for (QWidget *input : std::as_const(inputs)) {
                ++checked;
                const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
                if (nameOf(input).isEmpty() || !accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << describe(input);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
        // The walk reached the inputs of the pages and dialogs.
        QVERIFY(checked > 150);
    }

    // Tab goes through the inputs of a page or dialog in the order they are
    // seen: within a group line by line, from group to group down each
    // column and then to the next column.
    void tabFollowsTheVisualOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Einstellungen") << int(MainWindow::Settings) << QString();
        QTest::newRow("Design") << int(MainWindow::Design) << QString();
        QTest::newRow("Formularfeld-Editor") << -1 << "Tnew_field";
        QTest::newRow("Menülisten") << -1 << "Tmenu_list";
        QTest::newRow("E-Mail-Adressen") << -1 << "Temail_list";
        QTest::newRow("Designer") << -1 << "Tctrl_move";
    }

    void tabFollowsTheVisualOrder()
    {
        QFETCH(int, page);
        QFETCH(QString, dialog);
        start();
        window->resize(1280, 900);
        // Every input shown: the own CGI method shows the CGI field names,
        // the print button its caption.
        control<QComboBox>("cmb_action")->setCurrentIndex(1);
        control<QCheckBox>("chk_drucken")->setChecked(true);
        QWidget *shown = nullptr;
        if (page >= 0) {
            pages()->setCurrentIndex(page);
            shown = pages()->currentWidget();
        } else {
            shown = window->findChild<QWidget *>(dialog);
            QVERIFY(shown);
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
        }
        QCoreApplication::processEvents();
        QList<QWidget *> order;
        for (QWidget *w = shown->nextInFocusChain(); w != shown; w = w->nextInFocusChain()) {
            if (shown->isAncestorOf(w) && w->isVisibleTo(shown) && (w->focusPolicy() & Qt::TabFocus)
                && !qobject_cast<QScrollBar *>(w) && !isPartOfAnInput(w))
                order << w;
        }
        QVERIFY(order.size() > 5);
        QStringList wrong;
        for (int i = 1; i < order.size(); ++i) {
            if (!tabKeepsOrder(order[i - 1], order[i], shown))
                wrong << order[i - 1]->objectName() + QStringLiteral(" -> ") + order[i]->objectName();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
        if (!dialog.isEmpty())
            shown->hide();
    }
};

QUORVANT_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
