#include "guitestsupport.h"

#include "generator/fieldmarkup.h"
#include "positioning/positionedpage.h"
#include "program/appsettings.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebEngineView>

#include "designer/designerwindow.h"
#include "designer/designsurface.h"
#include "document/fieldtype.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

using namespace quorvant;

namespace {

struct FieldSpec
{
    const char *name;
    FieldType type;
    const char *label;
    const char *options;
};

// One field of every kind, a free text and a field without label.
const FieldSpec kFields[] = {
    {"Vorname", FieldType::TextInput, "Vorname", ""},
    {"Nachricht", FieldType::TextArea, "Ihre Nachricht", ""},
    {"Kopie", FieldType::Checkbox, "Kopie", ""},
    {"Anrede", FieldType::Radio, "Anrede", "Frau#Herr#Divers"},
    {"Themen", FieldType::List, "Themen", "Lob#Kritik#Frage"},
    {"Land", FieldType::Dropdown, "Land", "Deutschland#Österreich#Schweiz"},
    {"Hinweis", FieldType::FreeText, "Bitte alles ausfüllen", ""},
    {"Passwort", FieldType::Password, "", ""},
    {"upload", FieldType::Attachment, "Datei", ""},
    {"Captcha", FieldType::Captcha, "Code", ""},
};
constexpr int kFieldCount = int(std::size(kFields));

void addFields(FormDocument &doc)
{
    for (int slot = 0; slot < kFieldCount; ++slot) {
        const FieldSpec &f = kFields[slot];
        FieldRow &row = doc.fields[slot];
        row[FieldName] = QString::fromUtf8(f.name);
        row[LabelText] = QString::fromUtf8(f.label);
        row[TypeName] = fieldTypeName(f.type);
        row[Prototype] = fieldTypePrototype(f.type);
        row[Options] = QString::fromUtf8(f.options);
        row[DefaultValue] = f.type == FieldType::Checkbox ? QStringLiteral("Kopie an mich") : QString();
        row[Size] = f.type == FieldType::List ? QStringLiteral("3") : QString();
    }
    doc.fields.refreshLastUsedSlot();
    doc.settings.setFlag(Setting::chk_senden, true);
    doc.settings.setFlag(Setting::chk_loeschen, true);
    doc.settings.setFlag(Setting::chk_drucken, false);
    // A button that is not shown keeps what was stored for it.
    doc.settings.setText(Setting::ed_inh_drucken_hint, QStringLiteral("1§§2§§3§§4§§"));
}

QString cellsOf(const FieldRow &row, int first)
{
    QStringList cells;
    for (int c = first; c < first + 5; ++c)
        cells << row[c];
    return cells.join(u',');
}

} // namespace

class TestDesigner : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    DesignerWindow *designer() { return control<DesignerWindow>("Tctrl_move"); }
    DesignSurface *surface() { return designer()->surface(); }

    void startWithFields(const std::function<void(FormDocument &)> &more = {})
    {
        start(writeProject(QStringLiteral("felder.qvt"), [&](FormDocument &doc) {
            addFields(doc);
            if (more)
                more(doc);
        }));
    }

    void openDesigner()
    {
        control<QToolButton>("btn_tb_move")->click();
        QVERIFY(designer()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(designer()));
    }

    // The designer control of a slot's field, or of its label.
    QWidget *controlOf(int slot, bool label = false)
    {
        for (QWidget *c : surface()->controls())
            if (c->property("tag").toInt() == slot + 1 && (qobject_cast<QLabel *>(c) != nullptr) == label)
                return c;
        return nullptr;
    }

    // The mouse as the user moves it: through the window, so that the
    // control under the pointer passes the click on to the field area.
    QPoint at(const QPoint &onSurface) { return surface()->mapTo(designer(), onSurface); }
    void press(const QPoint &p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(designer()->windowHandle(), Qt::LeftButton, mods, at(p));
    }
    void moveTo(const QPoint &p) { QTest::mouseMove(designer()->windowHandle(), at(p)); }
    void release(const QPoint &p) { QTest::mouseRelease(designer()->windowHandle(), Qt::LeftButton, {}, at(p)); }
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers mods = {})
    {
        press(from, mods);
        moveTo(from + (to - from) / 2);
        moveTo(to);
        release(to);
    }
    void click(const QPoint &p, Qt::KeyboardModifiers mods = {})
    {
        press(p, mods);
        release(p);
    }

    QStringList runCli(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral(QUORVANT_CLI), args);
        p.waitForFinished(60000);
        return QString::fromLatin1(p.readAllStandardOutput()).split(QStringLiteral("\r\n"));
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void defaultLayoutOnFirstShow_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        // Rows 36 pixels apart, further below a taller control (its height
        // and 12 pixels, on the grid), so that no two overlap; a check box
        // as wide as its caption needs (width 0: at least 97).
        QTest::newRow("single line") << 0 << "QLineEdit" << QRect(180, 10, 121, 21) << "Vorname";
        QTest::newRow("text area") << 1 << "QPlainTextEdit" << QRect(180, 46, 185, 89) << "Nachricht";
        QTest::newRow("check box") << 2 << "QCheckBox" << QRect(180, 148, 0, 17) << "Kopie an mich";
        QTest::newRow("radio group") << 3 << "QGroupBox" << QRect(180, 184, 185, 105) << "Frau|Herr|Divers";
        QTest::newRow("list") << 4 << "QListWidget" << QRect(180, 304, 121, 45) << "Lob|Kritik|Frage";
        QTest::newRow("drop-down") << 5 << "QComboBox" << QRect(180, 364, 145, 21) << "Land";
        QTest::newRow("password") << 7 << "QLineEdit" << QRect(180, 436, 121, 21) << "Passwort";
        QTest::newRow("attachment") << 8 << "QLineEdit" << QRect(180, 472, 121, 21) << "upload";
        QTest::newRow("captcha") << 9 << "QLineEdit" << QRect(180, 508, 185, 72) << "Captcha";
    }
    void defaultLayoutOnFirstShow()
    {
        QFETCH(int, slot);
        QFETCH(QString, className);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        startWithFields();
        openDesigner();
        QCOMPARE(designer()->windowTitle(), QStringLiteral("Verschieben der Formular-Elemente"));
        // Form width 400pt, which a browser draws 533 pixels wide: the
        // window is as wide as the form, the side panel, 10 pixels and the
        // scroll bar the tall field area needs; the width box shows whole.
        auto *area = control<QScrollArea>("ScrollBox1");
        QVERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(designer()->width(),
                 533 + 10 + control<QWidget>("pan_r")->width() + area->verticalScrollBar()->width());
        QVERIFY(area->viewport()->width() >= 533);
        QCOMPARE(control<QLabel>("lbl_width_cont")->text(), QStringLiteral("400pt"));
        QCOMPARE(surface()->widthBox()->objectName(), QStringLiteral("shp_formwidth"));
        QCOMPARE(surface()->widthBox()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(surface()->widthBox()->width(), 533);

        QWidget *field = controlOf(slot);
        QVERIFY(field);
        QCOMPARE(QString::fromLatin1(field->metaObject()->className()), className);
        if (rect.width() == 0) {
            QVERIFY(field->width() >= 97);
            QVERIFY(field->width() >= field->sizeHint().width());
            rect.setWidth(field->width());
        }
        QCOMPARE(field->geometry(), rect);
        QString shown;
        if (auto *e = qobject_cast<QLineEdit *>(field))
            shown = e->text();
        else if (auto *t = qobject_cast<QPlainTextEdit *>(field))
            shown = t->toPlainText();
        else if (auto *c = qobject_cast<QCheckBox *>(field))
            shown = c->text();
        else if (auto *combo = qobject_cast<QComboBox *>(field))
            shown = combo->currentText();
        else if (auto *list = qobject_cast<QListWidget *>(field)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            shown = items.join(u'|');
        } else {
            QStringList items;
            for (const QRadioButton *r : field->findChildren<QRadioButton *>())
                items << r->text();
            shown = items.join(u'|');
        }
        QCOMPARE(shown, text);

        // Its label, where it has a text, at left 18 on the same line.
        QWidget *label = controlOf(slot, true);
        QCOMPARE(label != nullptr, !QString::fromUtf8(kFields[slot].label).isEmpty());
        if (label) {
            QCOMPARE(label->pos(), QPoint(78, rect.top()));
            QCOMPARE(static_cast<QLabel *>(label)->text(), QString::fromUtf8(kFields[slot].label));
            QCOMPARE(label->font().pointSize(), 10);
        }
    }

    void freeTextAndButtons()
    {
        startWithFields();
        openDesigner();
        // The free text has its label and no field; 9 fields, 9 labels and
        // the two ticked buttons.
        QVERIFY(controlOf(6, true));
        QVERIFY(!controlOf(6));
        QCOMPARE(surface()->controls().size(), 9 + 9 + 2);
        auto *send = surface()->findChild<QPushButton *>(QStringLiteral("btn_send_mail"));
        auto *reset = surface()->findChild<QPushButton *>(QStringLiteral("btn_del_content"));
        QVERIFY(send && reset);
        QVERIFY(!surface()->findChild<QPushButton *>(QStringLiteral("btn_print_content")));
        QCOMPARE(send->geometry(), QRect(180, 592, 120, 25));
        QCOMPARE(reset->geometry(), QRect(304, 592, 120, 25));
        QCOMPARE(send->text(), window->document().settings.text(Setting::ed_inh_senden));
        QCOMPARE(send->font().pointSize(), 10);

        // Saved unchanged: exactly the default layout, and the print
        // button's stored place stays.
        control<QPushButton>("btn_save_close")->click();
        QVERIFY(!designer()->isVisible());
        const FormDocument &doc = window->document();
        QCOMPARE(cellsOf(doc.fields[0], FieldPlaced), QStringLiteral("1,120,10,121,21"));
        QCOMPARE(doc.fields[6][FieldPlaced], QString());
        QCOMPARE(doc.fields[6][LabelPlaced], QStringLiteral("1"));
        QCOMPARE(doc.settings.text(Setting::ed_inh_senden_hint), QStringLiteral("120§§592§§120§§25§§"));
        QCOMPARE(doc.settings.text(Setting::ed_inh_drucken_hint), QStringLiteral("1§§2§§3§§4§§"));
    }

    void dragLandsOnGridAndIsStored()
    {
        startWithFields();
        openDesigner();
        QWidget *field = controlOf(0);
        // Grabbed in the middle and pulled 40 pixels right and down: 160, 50
        // snap to the 6-pixel grid.
        const QPoint grab = field->geometry().center();
        drag(grab, grab + QPoint(40, 40));
        QCOMPARE(field->pos(), QPoint(222, 48));
        QCOMPARE(surface()->selection(), QVector<QWidget *>{field});
        QVERIFY(control<QGroupBox>("pan_positions")->isVisible());
        QCOMPARE(control<QSpinBox>("spn_left")->value(), 222);
        QCOMPARE(control<QSpinBox>("spn_top")->value(), 48);
        // Nothing reaches the document before it is stored.
        QCOMPARE(window->document().fields[0][FieldPlaced], QString());

        control<QPushButton>("btn_save_close")->click();
        QVERIFY(!designer()->isVisible());
        QCOMPARE(cellsOf(window->document().fields[0], FieldPlaced), QStringLiteral("1,162,48,121,21"));

        // Saved as a project, the command-line tool puts the field there
        // (60 pixels are added to every left).
        const QString saved = home->filePath(QStringLiteral("gespeichert.qvt"));
        dialogs.saveFiles = {saved};
        QVERIFY(window->saveAsCommand());
        const QStringList page = runCli({QStringLiteral("--home"), home->path(), QStringLiteral("positioned"), saved});
        const auto line = std::find_if(page.cbegin(), page.cend(),
                                       [](const QString &l) { return l.contains(QLatin1String("name=\"Vorname\"")); });
        QVERIFY(line != page.cend());
        QVERIFY2(line->contains(QLatin1String("style=\"position:absolute;left:222px;top:48px;width:121;height:21;\"")),
                 qPrintable(*line));
    }

    void resizeByHandle()
    {
        startWithFields();
        openDesigner();
        QWidget *field = controlOf(0);
        click(field->geometry().center());
        // The handle on the bottom right corner, pulled 30 right and 20
        // down: the right edge 241 + 30 and the bottom 31 + 20 snap to 270
        // and 54.
        const QPoint corner(field->x() + field->width(), field->y() + field->height());
        drag(corner, corner + QPoint(30, 20));
        QCOMPARE(field->geometry(), QRect(180, 10, 150, 44));
        QCOMPARE(control<QSpinBox>("spn_width")->value(), 150);
        QCOMPARE(control<QSpinBox>("spn_height")->value(), 44);
        // The left top handle moves the left and top edges only.
        drag(field->pos(), field->pos() + QPoint(-13, -20));
        QCOMPARE(field->geometry(), QRect(168, 0, 162, 54));
    }

    // A counted text area shows the page's counter below it, and the
    // counter follows the text area when it moves or grows.
    void counterFollowsItsTextArea()
    {
        startWithFields([](FormDocument &doc) {
            doc.fields[1][CountChars] = QStringLiteral("-1");
            doc.fields[1][MaxLength] = QStringLiteral("400");
        });
        openDesigner();
        QCOMPARE(designer()->counters().size(), 1);
        QLabel *counter = designer()->counters().constFirst();
        QCOMPARE(counter->text(), QStringLiteral("400 Zeichen verfügbar"));
        QWidget *area = controlOf(1);
        QCOMPARE(counter->pos(), QPoint(area->x(), area->y() + area->height() + CounterGap));
        QVERIFY(designer()->overlapping().isEmpty());

        const QPoint grab = area->geometry().center();
        drag(grab, grab + QPoint(48, 6));
        QCOMPARE(counter->pos(), QPoint(area->x(), area->y() + area->height() + CounterGap));
        const QPoint corner(area->x() + area->width(), area->y() + area->height());
        drag(corner, corner + QPoint(0, -30));
        QCOMPARE(counter->pos(), QPoint(area->x(), area->y() + area->height() + CounterGap));
    }

    // What would cover something else on the page is marked on both
    // controls; nothing is moved for the user.
    void overlapIsShown()
    {
        startWithFields([](FormDocument &doc) {
            doc.fields[1][CountChars] = QStringLiteral("-1");
            doc.fields[1][MaxLength] = QStringLiteral("400");
        });
        openDesigner();
        QVERIFY(designer()->overlapping().isEmpty());
        QWidget *area = controlOf(1);
        QWidget *checkBox = controlOf(2);
        const QRect checkBoxBefore = checkBox->geometry();
        // The text area pulled down over the check box's row: its counter
        // lands on the check box too.
        click(area->geometry().center());
        const QPoint corner(area->x() + area->width(), area->y() + area->height());
        drag(corner, corner + QPoint(0, 60));
        const QVector<QWidget *> marked = designer()->overlapping();
        QVERIFY(marked.contains(area));
        QVERIFY(marked.contains(checkBox));
        QVERIFY(marked.contains(designer()->counters().constFirst()));
        QVERIFY(!marked.contains(controlOf(0)));
        QVERIFY(area->property("overlaps").toBool());
        QVERIFY(checkBox->property("overlaps").toBool());
        QCOMPARE(checkBox->geometry(), checkBoxBefore);
        // Back to its size: no mark is left.
        const QPoint pulled(area->x() + area->width(), area->y() + area->height());
        drag(pulled, pulled + QPoint(0, -60));
        QVERIFY(designer()->overlapping().isEmpty());
        QVERIFY(!checkBox->property("overlaps").toBool());
    }

    // What the designer shows is what the page shows: every control, label,
    // counter and button stands in the form box where the browser draws it
    // on the positioned page (within 2 pixels), the fields and buttons at
    // the browser's size, and the box as wide as the browser draws it;
    // also after a drag and a resize.
    void designerMatchesThePageInTheBrowser()
    {
        startWithFields([](FormDocument &doc) {
            doc.fields[1][CountChars] = QStringLiteral("-1");
            doc.fields[1][MaxLength] = QStringLiteral("400");
        });
        openDesigner();
        QWidget *first = controlOf(0);
        QPoint grab = first->geometry().center();
        drag(grab, grab + QPoint(36, 0));
        QWidget *area = controlOf(1);
        click(area->geometry().center());
        const QPoint corner(area->x() + area->width(), area->y() + area->height());
        drag(corner, corner + QPoint(24, -12));

        // The positioned page of exactly this arrangement, in the browser.
        const QVector<DesignerItem> items = designer()->arrangement();
        window->documentController().editPositions(QStringLiteral("Positionen ändern"),
                                                   [&](FormDocument &d) { storePositions(d, items); });
        GenerationContext ctx = window->generationInputs().context();
        const QStringList page = buildPositionedPage(ctx, items).lines;
        QWebEngineView view;
        view.resize(1280, 900);
        view.show();
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(page.join(u'\n'));
        QVERIFY(loaded.wait(test::PageLoadTimeout));
        auto answer = std::make_shared<std::optional<QString>>();
        view.page()->runJavaScript(
            QStringLiteral(
                "(function () {"
                "  var box = document.querySelector('.kasten'), k = box.getBoundingClientRect(), out = {};"
                "  function put(key, e) {"
                "    if (!key || out[key]) return;"
                "    var r = e.getBoundingClientRect();"
                "    out[key] = [r.left - k.left - box.clientLeft, r.top - k.top - box.clientTop, r.width, r.height];"
                "  }"
                "  box.querySelectorAll('input, textarea, select').forEach(function (e) {"
                "    if (e.type !== 'hidden' && e.type !== 'checkbox' && e.type !== 'radio') put('field:' + e.name, e);"
                "  });"
                "  box.querySelectorAll('span').forEach(function (e) {"
                "    var i = e.querySelector('input');"
                "    if (i) put('field:' + i.name, e); else if (e.id) put('counter', e);"
                "  });"
                "  box.querySelectorAll('label').forEach(function (e) {"
                "    if (e.id) put('counter', e); else put('label:' + e.textContent.replace(/[*\\s]+$/, ''), e);"
                "  });"
                "  box.querySelectorAll('div').forEach(function (e) {"
                "    if (e.querySelector('input[name=sicherheitscode]')) put('captcha', e);"
                "  });"
                "  out.box = [0, 0, k.width, k.height];"
                "  return JSON.stringify(out);"
                "})()"),
            [answer](const QVariant &v) { *answer = v.toString(); });
        QVERIFY(QTest::qWaitFor([&] { return answer->has_value(); }, 5000));
        const QJsonObject drawn = QJsonDocument::fromJson(answer->value().toUtf8()).object();
        const auto rectOf = [&](const QString &key) {
            const QJsonArray a = drawn.value(key).toArray();
            return a.size() == 4 ? QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble())
                                 : QRectF();
        };
        const auto near = [](double a, double b) { return qAbs(a - b) <= 2.0; };

        QVERIFY(near(rectOf(QStringLiteral("box")).width(), surface()->widthBox()->width()));
        const FieldList &fields = window->document().fields;
        int compared = 0;
        for (QWidget *c : surface()->controls()) {
            const int tag = c->property("tag").toInt();
            const bool isLabel = qobject_cast<QLabel *>(c) != nullptr;
            QString key;
            bool sized = true;
            if (auto *button = qobject_cast<QPushButton *>(c)) {
                key = QStringLiteral("field:")
                    + (button->objectName() == QLatin1String("btn_send_mail") ? QStringLiteral("send")
                                                                              : QStringLiteral("delete"));
            } else if (isLabel) {
                // A label's text is drawn in the page's font: its place is
                // compared, its size follows the font.
                key = QStringLiteral("label:") + fields[tag - 1].label();
                sized = false;
            } else if (fields[tag - 1].name().compare(QLatin1String("captcha"), Qt::CaseInsensitive) == 0) {
                // The captcha: its picture and code input in one box.
                key = QStringLiteral("captcha");
            } else {
                key = QStringLiteral("field:") + fields[tag - 1].name();
            }
            const QRectF r = rectOf(key);
            QVERIFY2(r.isValid() || !sized, qPrintable(key));
            if (!r.isValid() && !sized)
                continue;
            const QRect shown = c->geometry();
            QVERIFY2(near(r.left(), shown.left()) && near(r.top(), shown.top()),
                     qPrintable(QStringLiteral("%1: page %2,%3 designer %4,%5")
                                    .arg(key)
                                    .arg(r.left())
                                    .arg(r.top())
                                    .arg(shown.left())
                                    .arg(shown.top())));
            if (sized)
                QVERIFY2(near(r.width(), shown.width()) && near(r.height(), shown.height()),
                         qPrintable(QStringLiteral("%1: page %2x%3 designer %4x%5")
                                        .arg(key)
                                        .arg(r.width())
                                        .arg(r.height())
                                        .arg(shown.width())
                                        .arg(shown.height())));
            ++compared;
        }
        QVERIFY(compared >= 18);
        // The counter below the text area.
        const QRectF counter = rectOf(QStringLiteral("counter"));
        QVERIFY(counter.isValid());
        const QRect shownCounter = designer()->counters().constFirst()->geometry();
        QVERIFY(near(counter.left(), shownCounter.left()) && near(counter.top(), shownCounter.top()));
    }

    void selectionOfSeveral()
    {
        startWithFields();
        openDesigner();
        QWidget *first = controlOf(0);
        QWidget *second = controlOf(5);
        click(first->geometry().center());
        QVERIFY(control<QGroupBox>("pan_positions")->isVisible());
        click(second->geometry().center(), Qt::ControlModifier);
        QCOMPARE(surface()->selection(), (QVector<QWidget *>{first, second}));
        QVERIFY(!control<QGroupBox>("pan_positions")->isVisible());
        // A typed top moves every selected control; the left stays.
        auto *top = control<QSpinBox>("spn_top");
        top->setValue(420);
        QCOMPARE(first->pos(), QPoint(180, 420));
        QCOMPARE(second->pos(), QPoint(180, 420));
        QCOMPARE(controlOf(1)->y(), 46);

        // Dragging one of them moves both by the same distance.
        drag(first->geometry().center(), first->geometry().center() + QPoint(12, 0));
        QCOMPARE(first->pos(), QPoint(192, 420));
        QCOMPARE(second->pos(), QPoint(192, 420));

        // A Shift-click takes one out again; a plain click selects one.
        click(second->geometry().center(), Qt::ShiftModifier);
        QCOMPARE(surface()->selection(), QVector<QWidget *>{first});
        // A rubber band from the empty area catches what it touches.
        click(QPoint(300, 500));
        QVERIFY(surface()->selection().isEmpty());
        drag(QPoint(5, 5), QPoint(130, 30));
        QCOMPARE(surface()->selection(), (QVector<QWidget *>{controlOf(0, true)}));
        drag(QPoint(5, 5), QPoint(190, 60));
        QCOMPARE(surface()->selection(), (QVector<QWidget *>{controlOf(0, true), controlOf(1, true), controlOf(1)}));
        // The width box stays where it is.
        QCOMPARE(surface()->widthBox()->pos(), QPoint(0, 0));
    }

    void arrowKeysMoveAndSize()
    {
        startWithFields();
        openDesigner();
        QWidget *field = controlOf(0);
        click(field->geometry().center());
        QTest::keyClick(surface(), Qt::Key_Right);
        QTest::keyClick(surface(), Qt::Key_Down);
        QCOMPARE(field->geometry(), QRect(186, 16, 121, 21));
        QTest::keyClick(surface(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(surface(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(field->geometry(), QRect(186, 16, 127, 15));
        QCOMPARE(control<QSpinBox>("spn_width")->value(), 127);
        // Delete removes nothing: fields are deleted on their own page.
        QTest::keyClick(surface(), Qt::Key_Delete);
        QCOMPARE(surface()->controls().size(), 20);
        // Escape during a drag puts the control back.
        const QPoint grab = field->geometry().center();
        press(grab);
        moveTo(grab + QPoint(60, 60));
        QCOMPARE(field->pos(), QPoint(246, 78));
        QTest::keyClick(surface(), Qt::Key_Escape);
        release(grab + QPoint(60, 60));
        QCOMPARE(field->geometry(), QRect(186, 16, 127, 15));
    }

    void deletePositionsReturnsToDefault()
    {
        startWithFields([](FormDocument &doc) {
            for (int c = FieldPlaced; c <= LabelHeight; ++c)
                doc.fields[0][c] = QStringLiteral("1");
            doc.fields[0][FieldLeft] = QStringLiteral("300");
            doc.fields[0][FieldTop] = QStringLiteral("240");
            doc.settings.setText(Setting::ed_inh_senden_hint, QStringLiteral("6§§600§§90§§30§§"));
        });
        openDesigner();
        QCOMPARE(controlOf(0)->pos(), QPoint(360, 240));
        // The fields not placed stand below the placed one and the stored
        // button moves down below them.
        QCOMPARE(surface()->findChild<QPushButton *>(QStringLiteral("btn_send_mail"))->geometry(),
                 QRect(66, 1402, 90, 30));
        control<QPushButton>("btn_del_positions")->click();
        QVERIFY(designer()->isVisible());
        const FormDocument &doc = window->document();
        for (int slot = 0; slot < SlotCount; ++slot)
            for (int c = FieldPlaced; c <= LabelHeight; ++c)
                QVERIFY(doc.fields[slot][c].isEmpty());
        QCOMPARE(doc.settings.text(Setting::ed_inh_senden_hint), QString());
        QCOMPARE(doc.settings.text(Setting::ed_inh_drucken_hint), QString());
        QCOMPARE(controlOf(0)->geometry(), QRect(180, 10, 121, 21));
        QCOMPARE(surface()->findChild<QPushButton *>(QStringLiteral("btn_send_mail"))->geometry(),
                 QRect(180, 592, 120, 25));
    }

    void closeThrowsAwayAndShowRebuilds()
    {
        startWithFields();
        openDesigner();
        QPoint grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(60, 0));
        control<QPushButton>("btn_save_close")->click();
        QCOMPARE(window->document().fields[0][FieldLeft], QStringLiteral("180"));

        openDesigner();
        QCOMPARE(controlOf(0)->pos(), QPoint(240, 12));
        grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(120, 120));
        QCOMPARE(controlOf(0)->pos(), QPoint(360, 132));
        control<QPushButton>("btn_cancel")->click();
        QVERIFY(!designer()->isVisible());
        QCOMPARE(cellsOf(window->document().fields[0], FieldPlaced), QStringLiteral("1,180,12,121,21"));

        // The close box hides the window the same way.
        openDesigner();
        QCOMPARE(controlOf(0)->pos(), QPoint(240, 12));
        grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(120, 120));
        designer()->close();
        QVERIFY(!designer()->isVisible());
        QVERIFY(window->findChild<DesignerWindow *>(QStringLiteral("Tctrl_move")));
        openDesigner();
        QCOMPARE(controlOf(0)->pos(), QPoint(240, 12));

        // Escape is "Schließen" too.
        grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(120, 120));
        QTest::keyClick(surface(), Qt::Key_Escape);
        QVERIFY(!designer()->isVisible());
        QCOMPARE(cellsOf(window->document().fields[0], FieldPlaced), QStringLiteral("1,180,12,121,21"));
        openDesigner();
        QCOMPARE(controlOf(0)->pos(), QPoint(240, 12));
    }

    // The size and place the user gives the window are kept in the
    // settings file and hold for the next start; a form box wider than the
    // kept size still shows whole.
    void windowKeepsItsSizeAndPlace()
    {
        startWithFields();
        openDesigner();
        const QRect area = designer()->screen()->availableGeometry();
        const QRect chosen(area.x() + 20, area.y() + 10, qMin(designer()->width() + 20, area.width() - 40),
                           qMin(560, area.height() - 40));
        designer()->setGeometry(chosen);
        control<QPushButton>("btn_cancel")->click();
        QCOMPARE(
            AppSettings(settingsFile()).readString(appkeys::Designer, appkeys::Geometry, QString()),
            QStringLiteral("%1,%2,%3,%4").arg(chosen.x()).arg(chosen.y()).arg(chosen.width()).arg(chosen.height()));
        openDesigner();
        QCOMPARE(designer()->size(), chosen.size());

        // The next start: a designer window made anew.
        DesignerWindow next(&window->documentController(), window->generationInputs().measurer, &window->appSettings(),
                            window.get());
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(next.geometry(), chosen);
        next.hide();

        // A kept size narrower than the form box grows to show it.
        designer()->hide();
        QVERIFY(AppSettings(settingsFile())
                    .writeString(appkeys::Designer, appkeys::Geometry,
                                 QStringLiteral("%1,%2,300,400").arg(area.x()).arg(area.y())));
        DesignerWindow narrow(&window->documentController(), window->generationInputs().measurer,
                              &window->appSettings(), window.get());
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        QVERIFY(narrow.width() > 400);
        QCOMPARE(narrow.height(), 400);
    }

    void positionedLayoutThenTable()
    {
        startWithFields();
        pages()->setCurrentIndex(MainWindow::Preview);
        control<QComboBox>("cmb_layout")->setCurrentIndex(1);
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QLatin1String("class=\"kasten\"")));
        QStringList page = window->regeneration().lastPage();
        QVERIFY(page.contains(
            QStringLiteral(" <div class=\"kasten\" style=\"position:relative;width:400pt;height:627;\">")));
        QVERIFY(!page.join(u'\n').contains(QLatin1String("<table")));
        QVERIFY(
            control<QsciScintilla>("Memo1")->text().contains(QLatin1String("position:absolute;left:180px;top:10px;")));
        // Built through the designer, which stays closed and has stored
        // the default layout.
        QVERIFY(!designer()->isVisible());
        QCOMPARE(cellsOf(window->document().fields[0], FieldPlaced), QStringLiteral("1,120,10,121,21"));

        control<QComboBox>("cmb_layout")->setCurrentIndex(0);
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QLatin1String("<table")));
        page = window->regeneration().lastPage();
        QVERIFY(!page.join(u'\n').contains(QLatin1String("class=\"kasten\"")));
    }

    void specialRefreshTakesTheOpenDesigner()
    {
        startWithFields();
        openDesigner();
        const QPoint grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(0, 400));
        QCOMPARE(controlOf(0)->pos(), QPoint(180, 408));
        // The arrangement on screen is stored, shown and the designer
        // closes.
        pages()->setCurrentIndex(MainWindow::Preview);
        control<QComboBox>("cmb_layout")->setCurrentIndex(1);
        QTRY_VERIFY(!designer()->isVisible());
        QCOMPARE(window->document().fields[0][FieldTop], QStringLiteral("408"));
        QVERIFY(window->regeneration().lastPage().join(u'\n').contains(
            QLatin1String("position:absolute;left:180px;top:408px;")));
        QCOMPARE(window->regeneration().previewLayout(), PreviewLayout::Special);
    }

    void designerPreviewCommand()
    {
        startWithFields();
        openDesigner();
        const QPoint grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(24, 0));
        const int before = generations();
        control<QPushButton>("btn_preview")->click();
        QCOMPARE(generations(), before + 1);
        QVERIFY(!designer()->isVisible());
        QCOMPARE(window->document().fields[0][FieldLeft], QStringLiteral("144"));
        QVERIFY(
            control<QsciScintilla>("Memo1")->text().contains(QLatin1String("position:absolute;left:204px;top:12px;")));
        // The preview file holds the positioned page, and the form is now
        // laid out so: the preview page and every export say it.
        QFile file(window->regeneration().previewFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("left:204px;top:12px;"));
        QCOMPARE(window->regeneration().previewLayout(), PreviewLayout::Special);
        QCOMPARE(control<QComboBox>("cmb_layout")->currentIndex(), 1);
        QVERIFY(window->documentController().isModified());
    }

    // The designer's preview switches the form to the positioned layout
    // and builds its page once, also while the preview page shows it.
    void designerPreviewBuildsOnce()
    {
        startWithFields();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QLatin1String("<table")));
        openDesigner();
        QTest::qWait(50);
        const int before = generations();
        control<QPushButton>("btn_preview")->click();
        QCOMPARE(control<QComboBox>("cmb_layout")->currentIndex(), 1);
        QTest::qWait(100);
        QCOMPARE(generations(), before + 1);
    }

    void changeWidthLandsOnFormWidth()
    {
        startWithFields();
        pages()->setCurrentIndex(MainWindow::Fields);
        window->activateWindow();
        openDesigner();
        control<QPushButton>("btn_chg_form_width")->click();
        QVERIFY(!designer()->isVisible());
        QCOMPARE(pages()->currentIndex(), int(MainWindow::Design));
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>("ed_frm_width"));
    }

    void formWidth_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("pixels") << "500"
                                << "px" << false;
        QTest::newRow("percent") << "80"
                                 << "%" << true;
    }
    void formWidth()
    {
        QFETCH(QString, width);
        QFETCH(QString, unit);
        QFETCH(bool, maximised);
        startWithFields([&](FormDocument &doc) {
            doc.settings.setText(Setting::ed_frm_width, width);
            doc.settings.setText(Setting::cmb_ein_frm_width, unit);
        });
        openDesigner();
        QCOMPARE(control<QLabel>("lbl_width_cont")->text(), width + unit);
        QCOMPARE(designer()->isMaximized(), maximised);
        auto *area = control<QScrollArea>("ScrollBox1");
        if (maximised)
            QTRY_COMPARE(surface()->widthBox()->width(), area->viewport()->width());
        else {
            // Beside the form, the side panel and the scroll bar of the
            // field area, which is taller than the window.
            QVERIFY(area->verticalScrollBar()->isVisible());
            QCOMPARE(designer()->width(),
                     width.toInt() + 10 + control<QWidget>("pan_r")->width() + area->verticalScrollBar()->width());
            QCOMPARE(surface()->widthBox()->width(), width.toInt());
            QVERIFY(area->viewport()->width() >= width.toInt());
        }
        QCOMPARE(surface()->widthBox()->height(), surface()->height());
    }

    void newDocumentRebuildsOpenDesigner()
    {
        startWithFields();
        openDesigner();
        const QPoint grab = controlOf(0)->geometry().center();
        drag(grab, grab + QPoint(60, 0));
        window->newDocument();
        // The new document's controls: its buttons only; nothing of the
        // old arrangement can be stored into it.
        QVERIFY(designer()->isVisible());
        QVERIFY(!controlOf(0));
        control<QPushButton>("btn_save_close")->click();
        QCOMPARE(window->document().fields[0][FieldPlaced], QString());
    }
};

QUORVANT_GUI_TEST_MAIN(TestDesigner)
#include "tst_designer.moc"
