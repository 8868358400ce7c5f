#include "guitestsupport.h"

#include "editing/settingcontrols.h"
#include "session/documentcontroller.h"
#include "settingsbinder.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolTip>

using namespace quorvant;

// The page options on "Einstellungen": accessible output and the page's
// character set.
class TestSettingsPage : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every setting the table gives a control is bound to the window's
    // control of that name; the others are only written by the designer.
    void everySettingIsBoundToItsControl()
    {
        start();
        const SettingsBinder &binder = window->settingsBinder();
        QVERIFY2(binder.missingControls().isEmpty(), qPrintable(binder.missingControls().join(u' ')));
        int unbound = 0;
        for (const SettingDef &def : settingDefs()) {
            const char *name = settingControl(def.id).control;
            QCOMPARE(settingControl(def.id).setting, def.id);
            QWidget *w = binder.control(def.id);
            if (!name) {
                QVERIFY2(!w, qPrintable(def.key));
                ++unbound;
                continue;
            }
            QVERIFY2(w, qPrintable(def.key));
            QCOMPARE(w->objectName(), QLatin1String(name));
        }
        QCOMPARE(unbound, 3); // the button hints the designer keeps
    }

    // A window without a control the table names: the binder says so for
    // each one, it does not skip it quietly.
    void aMissingControlIsTold()
    {
        static QStringList told;
        told.clear();
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                  if (type == QtCriticalMsg)
                      told << text;
              });
        QTemporaryDir folder;
        DocumentController document(folder.path() + QStringLiteral("/"), QStringLiteral("1.0.0"));
        QWidget root;
        auto *title = new QLineEdit(&root);
        title->setObjectName(QStringLiteral("ed_title"));
        SettingsBinder binder(&root, &document);
        qInstallMessageHandler(previous);
        QVERIFY(binder.control(Setting::ed_title));
        QVERIFY(!binder.missingControls().contains(QStringLiteral("ed_title")));
        QVERIFY(binder.missingControls().contains(QStringLiteral("ed_formname")));
        QCOMPARE(told.size(), binder.missingControls().size());
        QVERIFY(told.join(u'\n').contains(QStringLiteral("\"cmb_action\"")));
    }

    // Sizes and widths take numbers only; what is refused is said there.
    void numberSettingsRefuseWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("told");
        QTest::newRow("number") << "480"
                                << "480" << false;
        QTest::newRow("decimal") << "1.25"
                                 << "1.25" << false;
        QTest::newRow("negative exponent") << "-5e9"
                                           << "59" << true;
        QTest::newRow("twenty digits") << "12345678901234567890"
                                       << "123456" << true;
        QTest::newRow("unit typed in") << "400px"
                                       << "400" << true;
    }
    void numberSettingsRefuseWhatIsNoNumber()
    {
        QFETCH(QString, typed);
        start();
        pages()->setCurrentIndex(MainWindow::Design);
        auto *edit = control<QLineEdit>("ed_frm_width");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QToolTip::hideText();
        QTest::keyClicks(edit, typed);
        QTEST(edit->text(), "kept");
        QTEST(window->document().settings.text(Setting::ed_frm_width), "kept");
        QFETCH(bool, told);
        QCOMPARE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("Zahl")), told);
    }

    void pageOptionsShapeThePageAndTravelWithTheProject()
    {
        start();
        auto *accessible = control<QCheckBox>("chk_accessible");
        auto *charset = control<QComboBox>("cmb_charset");
        QCOMPARE(accessible->text(), QStringLiteral("Barrierefreie und mobile Ausgabe"));
        QCOMPARE(charset->count(), 2);
        QCOMPARE(charset->itemText(1), QStringLiteral("UTF-8"));
        // A new document writes the accessible UTF-8 page.
        QVERIFY(accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 1);

        pages()->setCurrentIndex(4); // "Vorschau": every change rebuilds the page
        QCoreApplication::processEvents();
        auto *source = control<QsciScintilla>("Memo1");
        QTRY_VERIFY(source->text().startsWith(QStringLiteral("<!DOCTYPE html>")));
        QTRY_VERIFY(source->text().contains(QStringLiteral("charset=utf-8")));
        QFile preview(window->regeneration().previewFile());
        QVERIFY(preview.open(QIODevice::ReadOnly));
        QVERIFY(preview.readAll().contains("value=\"Zur\xC3\xBC"
                                           "cksetzen\""));
        preview.close();

        accessible->click();
        chooseCharset(0);
        QTRY_VERIFY(source->text().startsWith(QStringLiteral("<html>")));
        QTRY_VERIFY(source->text().contains(QStringLiteral("charset=iso-8859-1")));

        const QString path = home->filePath(QStringLiteral("optionen.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        window->newDocument();
        QVERIFY(accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 1);
        dialogs.openFiles = {path};
        window->openCommand();
        QVERIFY(!accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 0);
    }

    // Choosing Windows-1252 tells once what it means for what visitors type;
    // choosing UTF-8, choosing it again or opening a project with it says
    // nothing.
    void windows1252IsExplainedOnce()
    {
        start();
        auto *charset = control<QComboBox>("cmb_charset");
        dialogs.messages.clear();
        chooseCharset(1);
        QCOMPARE(dialogs.messages.size(), 0);
        chooseCharset(0);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("Windows-1252")));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("UTF-8 kennt alle Zeichen")));
        QCOMPARE(window->document().settings.number(Setting::cmb_charset), 0);
        chooseCharset(1);
        chooseCharset(0);
        QCOMPARE(dialogs.messages.size(), 1);

        const QString path = home->filePath(QStringLiteral("latin.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        dialogs.openFiles = {path};
        window->openCommand();
        QCOMPARE(charset->currentIndex(), 0);
        QCOMPARE(dialogs.messages.size(), 1);
    }

private:
    // A choice in the drop-down as the user makes it.
    void chooseCharset(int index)
    {
        auto *charset = control<QComboBox>("cmb_charset");
        charset->setCurrentIndex(index);
        emit charset->activated(index);
        QCoreApplication::processEvents();
    }
};

QUORVANT_GUI_TEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
