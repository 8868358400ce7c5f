#include "guitestsupport.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

using namespace quorvant;

// The page options on "Einstellungen": accessible output and the page's
// character set.
class TestSettingsPage : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void pageOptionsShapeThePageAndTravelWithTheProject()
    {
        start();
        auto *accessible = control<QCheckBox>("chk_accessible");
        auto *charset = control<QComboBox>("cmb_charset");
        QCOMPARE(accessible->text(), QStringLiteral("Barrierefreie und mobile Ausgabe"));
        QCOMPARE(charset->count(), 2);
        QCOMPARE(charset->itemText(1), QStringLiteral("UTF-8"));
        // A new document writes the plain Windows-1252 page.
        QVERIFY(!accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 0);

        pages()->setCurrentIndex(4); // "Vorschau": every change rebuilds the page
        QCoreApplication::processEvents();
        accessible->click();
        charset->setCurrentIndex(1);
        auto *source = control<QsciScintilla>("Memo1");
        QTRY_VERIFY(source->text().startsWith(QStringLiteral("<!DOCTYPE html>")));
        QTRY_VERIFY(source->text().contains(QStringLiteral("charset=utf-8")));
        QFile preview(window->regeneration().previewFile());
        QVERIFY(preview.open(QIODevice::ReadOnly));
        QVERIFY(preview.readAll().contains("value=\"Zur\xC3\xBC" "cksetzen\""));

        const QString path = home->filePath(QStringLiteral("optionen.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        window->newDocument();
        QVERIFY(!accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 0);
        dialogs.openFiles = {path};
        window->openCommand();
        QVERIFY(accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 1);
    }
};

QUORVANT_GUI_TEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
