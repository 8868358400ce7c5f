/*
 * Tests the three address-list dialogs (mailer URLs, captcha URLs and recipient addresses) and the
 * option-list dialog by driving their child controls, which it looks up by object name. Each test
 * then checks the dialog's entries, the list file on disk, the main window's drop-downs and, in
 * places, the generated page. Every slot runs between init and cleanup and calls start() before it
 * touches the window. Message and input boxes go through the dialogs object: a test queues answers
 * and texts before the triggering click and reads the recorded messages afterwards. Modal dialogs
 * are driven from a zero-delay timer queued before the click that opens them, so the checks run
 * while the dialog is shown.
 */
#include "guitestsupport.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "common/controlhelpers.h"
#include "dialogs/addresslistdialog.h"
#include "dialogs/fieldeditordialog.h"
#include "dialogs/optionlistdialog.h"
#include "document/fieldtype.h"
#include "document/selfhostedmailer.h"
#include "lists/listfile.h"
#include "lists/optionlist.h"
#include "session/documentcontroller.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

using namespace quorvant;

namespace {

// Returned in place of file content when a file cannot be opened. This keeps a missing file apart
// from an existing empty one, which reads as an empty QByteArray.
const QByteArray kMissing("<missing>");

// Reads the whole file. Any failure to open it, including a file that does not exist, yields
// kMissing, so an empty file still compares equal to QByteArray().
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : kMissing;
}

// Gives the bytes that a list file should hold for these lines, using the same encodeLines the
// program uses, so expected and actual content compare byte for byte.
QByteArray linesBytes(const QStringList &lines)
{
    return encodeLines(lines);
}

// Collects the item texts of a combo box in index order, so a drop-down can be compared with the
// entries of the dialog that fills it.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Each private slot is one test case. window, folders and dialogs are fixture members: the main
// window, the program's folders, and the recorder that answers message and input boxes.
class TestListDialogs : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private:
    // Takes the first child of type T with this object name. A missing control ends the whole run
    // through qFatal, so a renamed control fails loudly instead of the test dereferencing null.
    template <class T>
    static T *in(QWidget *dialog, const char *name)
    {
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s in %s", name, qPrintable(dialog->objectName()));
        return w;
    }
    // Looks up an address dialog under the main window by object name. As with in(), a missing one
    // is fatal.
    AddressListDialog *addressDialog(const QString &name)
    {
        auto *d = window->findChild<AddressListDialog *>(name);
        if (!d)
            qFatal("no dialog %s", qPrintable(name));
        return d;
    }
    // Unlike addressDialog, these two return null when the dialog is absent, and callers use the
    // pointer without checking it.
    OptionListDialog *menuList() { return window->findChild<OptionListDialog *>(QStringLiteral("Tmenu_list")); }
    FieldEditorDialog *fieldEditor() { return window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field")); }
    // folders.lists is joined with no separator, so it must already end in one.
    // readOnlyProgramFolderLosesNothing relies on this when it chops off the last character to get
    // the folder itself.
    QString listFile(const QString &name) const { return folders.lists + name; }

    // The controls of an address dialog by their kind.
    struct Address
    {
        AddressListDialog *dialog;
        QLineEdit *entry;
        QListWidget *list;
        QPushButton *add;
    };
    // Only Temail_list uses the e-mail control names. Every other name, Tcaptcha_list included, is
    // assumed to use ed_new_url, list_url and btn_add_url.
    Address address(const QString &name)
    {
        AddressListDialog *d = addressDialog(name);
        const bool email = name == QLatin1String("Temail_list");
        return {d, in<QLineEdit>(d, email ? "ed_new_email" : "ed_new_url"),
                in<QListWidget>(d, email ? "list_email" : "list_url"),
                in<QPushButton>(d, email ? "btn_add_email" : "btn_add_url")};
    }

    // Sets the current row and checks that the dialog's own idea of the selected row agrees, so
    // that later button presses act on the intended entry. A failing QCOMPARE here returns from
    // this helper only and marks the test as failed.
    static void select(QListWidget *list, int row)
    {
        list->setCurrentRow(row);
        QCOMPARE(selectedListRow(list), row);
    }

    // Columns shared by the address-list data tables. doubleClickCopiesUrlsOnly_data appends one
    // more column after these.
    static void addressColumns()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("choices"); // the main window's drop-down
        QTest::addColumn<QStringList>("samples");
    }
    // One row per address dialog: its object name, its list file, the main-window drop-down that
    // mirrors it, and three distinct samples. addressListRound indexes samples 0 to 2, so each row
    // needs exactly three.
    static void addressRows()
    {
        QTest::newRow("mailer") << "Turl_list"
                                << "scripts.dat"
                                << "ed_action"
                                << QStringList{"http://a.de/fm.php", "http://b.de/fm.php", "http://c.de/fm.php"};
        QTest::newRow("recipient") << "Temail_list"
                                   << "email_adresses.dat"
                                   << "cmb_empfaenger" << QStringList{"a@a.de", "b@b.de", "c@c.de"};
        QTest::newRow("captcha") << "Tcaptcha_list"
                                 << "captchas.dat"
                                 << "cmb_url_captcha"
                                 << QStringList{"http://a.de/c.php", "http://b.de/c.php", "http://c.de/c.php"};
    }

    // Presses a button and proves that it changed nothing and wrote nothing:
    // the file is taken away first and must stay away.
    void pressChangesNothing(const Address &a, const QString &path, QAbstractButton *button)
    {
        const QStringList before = a.dialog->entries();
        // Removing the file first means that any write, even of identical content, would recreate
        // it, and the kMissing comparison below would catch it.
        QVERIFY(QFile::remove(path));
        button->click();
        QCOMPARE(a.dialog->entries(), before);
        QCOMPARE(bytesOf(path), kMissing);
        // Writes the file back with the entries from before the press, so later steps read and
        // compare against the same content.
        QVERIFY(writeListFile(path, before, nullptr));
    }

private slots:
    // Every test gets a fresh fixture, and each test still calls start() itself before it uses the
    // window.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Builds one row per way of opening a dialog: its menu action, its tool button and its
    // main-window button. Null openers are skipped, so Tmenu_list gets two rows and the other
    // three dialogs three each, eleven in all. Each row is named after its opener, and those names
    // are all distinct.
    void everyOpenerShowsItsDialogModallyCentred_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        const struct
        {
            const char *dialog, *caption, *action, *tool, *button;
        } rows[] = {
            {"Turl_list", "FormMailer-Liste", "act_mailer_urls", "btn_open_url", "btn_edit_fmm"},
            {"Tcaptcha_list", "CaptchaScript-Liste", "act_captcha_urls", "btn_open_captcha", "btn_edit_cap"},
            {"Temail_list", "E-Mail-Adressverwaltung", "act_email_list", "btn_open_email", "btn_email_list"},
            {"Tmenu_list", "Hinzufügen / Editieren von Menülisten", "act_lists", "btn_open_list", nullptr},
        };
        for (const auto &r : rows) {
            for (const char *opener : {r.action, r.tool, r.button}) {
                if (opener)
                    QTest::newRow(opener) << opener << r.dialog << QString::fromUtf8(r.caption);
            }
        }
    }
    void everyOpenerShowsItsDialogModallyCentred()
    {
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        start();
        // Found before the dialog opens, so that the timer lambda can compare it with the active
        // modal widget.
        auto *target = window->findChild<QDialog *>(dialog);
        QVERIFY(target);
        bool seen = false;
        // Queued before the opener fires, because the opener does not return while the modal
        // dialog runs, and this lambda then runs inside it. The lambda records whether the dialog
        // is the modal widget and checks its caption. It also checks that the dialog's centre lies
        // within 20 pixels Manhattan distance of the main window's centre; an offset of (12, -7)
        // has length 19 and passes. It then clicks btn_leave, which lets the opener return.
        QTimer::singleShot(0, this, [&] {
            seen = QApplication::activeModalWidget() == target;
            QCOMPARE(target->windowTitle(), caption);
            const QPoint offset = target->geometry().center() - window->geometry().center();
            QVERIFY2(offset.manhattanLength() <= 20,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
            in<QPushButton>(target, "btn_leave")->click();
        });
        // A name that matches an action is triggered. Any other name is taken to be a button in
        // the main window.
        if (auto *action = window->findChild<QAction *>(opener))
            action->trigger();
        else
            control<QAbstractButton>(qPrintable(opener))->click();
        // seen stays false if the lambda never ran or if it found a different modal widget.
        QVERIFY(seen);
        QVERIFY(!target->isVisible());
    }

    void addressListRound_data()
    {
        addressColumns();
        addressRows();
    }
    void addressListRound()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, choices);
        QFETCH(QStringList, samples);
        start();
        const QString path = folders.file(file);
        // The file as it is when the dialog is shown counts, not as it was
        // at start-up.
        QVERIFY(writeListFile(path, {samples[0]}, nullptr));
        const Address a = address(dialog);
        a.dialog->show();
        QCOMPARE(a.dialog->entries(), QStringList{samples[0]});

        // Types each remaining sample and clicks add. The entry field is cleared after each
        // addition and the file is rewritten at once, so after the loop it holds all three samples
        // in order.
        for (const QString &s : {samples[1], samples[2]}) {
            a.entry->setFocus();
            QTest::keyClicks(a.entry, s);
            a.add->click();
            QCOMPARE(a.entry->text(), QString());
        }
        QCOMPARE(bytesOf(path), linesBytes(samples));

        auto *up = in<QAbstractButton>(a.dialog, "btn_up");
        auto *down = in<QAbstractButton>(a.dialog, "btn_down");
        // At the edges there is nowhere to move: row 0 cannot go up and row 2, the last of three,
        // cannot go down.
        select(a.list, 0);
        pressChangesNothing(a, path, up);
        select(a.list, 2);
        pressChangesNothing(a, path, down);

        // In the middle: the entries change places, the selection stays.
        select(a.list, 1);
        // From [s0,s1,s2] with row 1 selected, up gives [s1,s0,s2], and the selection stays on row
        // 1, which now holds s0. Down then swaps rows 1 and 2 to give [s1,s2,s0]. The row index
        // stays put instead of following the moved entry, and every move is saved straight away.
        up->click();
        QCOMPARE(a.dialog->entries(), (QStringList{samples[1], samples[0], samples[2]}));
        QCOMPARE(selectedListRow(a.list), 1);
        QCOMPARE(bytesOf(path), linesBytes(a.dialog->entries()));
        down->click();
        QCOMPARE(a.dialog->entries(), (QStringList{samples[1], samples[2], samples[0]}));
        QCOMPARE(selectedListRow(a.list), 1);
        QCOMPARE(bytesOf(path), linesBytes(a.dialog->entries()));

        auto *del = in<QAbstractButton>(a.dialog, "btn_delete");
        // Deletes row 1, which holds s2, leaving [s1,s0]. Afterwards no row is selected, which is
        // why the second delete below changes nothing.
        del->click();
        QCOMPARE(a.dialog->entries(), (QStringList{samples[1], samples[0]}));
        QCOMPARE(bytesOf(path), linesBytes(a.dialog->entries()));
        pressChangesNothing(a, path, del); // nothing selected any more

        // The current text is read before closing, because closing refills the drop-down's items
        // from the dialog.
        auto *box = control<QComboBox>(qPrintable(choices));
        const QString text = box->currentText();
        in<QAbstractButton>(a.dialog, "btn_leave")->click();
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(itemsOf(box), (QStringList{samples[1], samples[0]}));
        // On closing, an empty recipient text may be replaced by the first entry (see
        // recipientChoicesAfterClosing), so the text is compared only when it was not empty, or
        // when the dialog is a URL dialog.
        if (dialog != QLatin1String("Temail_list") || !text.isEmpty())
            QCOMPARE(box->currentText(), text);
        // No error or question box was shown anywhere in the round.
        QCOMPARE(dialogs.messages.size(), 0);
    }

    void doubleClickCopiesUrlsOnly_data()
    {
        addressColumns();
        QTest::addColumn<bool>("copies");
        // The choices column is not used here and is left empty. copies says whether a
        // double-click puts the clicked entry into the entry field.
        QTest::newRow("mailer") << "Turl_list"
                                << "scripts.dat"
                                << "" << QStringList{"http://a.de/", "http://b.de/"} << true;
        QTest::newRow("recipient") << "Temail_list"
                                   << "email_adresses.dat"
                                   << "" << QStringList{"a@a.de", "b@b.de"} << false;
        QTest::newRow("captcha") << "Tcaptcha_list"
                                 << "captchas.dat"
                                 << "" << QStringList{"http://a.de/", "http://b.de/"} << true;
    }
    void doubleClickCopiesUrlsOnly()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QStringList, samples);
        QFETCH(bool, copies);
        start();
        QVERIFY(writeListFile(folders.file(file), samples, nullptr));
        const Address a = address(dialog);
        a.dialog->show();
        // Item rectangles are only valid once the dialog is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(a.dialog));
        const QRect rect = a.list->visualItemRect(a.list->item(1));
        // A double-click begins with a click.
        QTest::mouseClick(a.list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(a.list->viewport(), Qt::LeftButton, {}, rect.center());
        // The URL dialogs copy row 1's text into the entry field, while the recipient dialog
        // leaves the field empty. In both cases the list and its file stay unchanged.
        QCOMPARE(a.entry->text(), copies ? samples[1] : QString());
        QCOMPARE(a.dialog->entries(), samples);
        QCOMPARE(bytesOf(folders.file(file)), linesBytes(samples));
    }

    void refusedAndIgnoredAdditions_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused"); // message 69; otherwise ignored silently
        // Recipient text is accepted only when it holds both an '@' and a '.', and empty recipient
        // text is refused as well. Empty URL text is dropped without any message.
        QTest::newRow("no address") << "Temail_list"
                                    << "name" << true;
        QTest::newRow("no dot") << "Temail_list"
                                << "name@host" << true;
        QTest::newRow("no at") << "Temail_list"
                               << "name.host" << true;
        QTest::newRow("empty recipient") << "Temail_list"
                                         << "" << true;
        QTest::newRow("empty mailer URL") << "Turl_list"
                                          << "" << false;
        QTest::newRow("empty captcha URL") << "Tcaptcha_list"
                                           << "" << false;
    }
    void refusedAndIgnoredAdditions()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        start();
        const Address a = address(dialog);
        a.dialog->show();
        // The path is taken from the dialog itself, because these data rows carry no file column.
        const QString path = a.dialog->filePath();
        a.entry->setText(text);
        pressChangesNothing(a, path, a.add);
        // Refused or ignored text stays in the entry field, whereas a successful addition clears
        // it.
        QCOMPARE(a.entry->text(), text);
        if (refused) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs.messages[0].text, message(69));
        } else {
            QCOMPARE(dialogs.messages.size(), 0);
        }
    }

    void recipientAddsTheTwoCharactersAlone()
    {
        start();
        const Address a = address(QStringLiteral("Temail_list"));
        a.dialog->show();
        a.entry->setText(QStringLiteral("@."));
        // Having both characters is enough, so "@." alone is accepted and stored. The file ends
        // each line with CR LF.
        a.add->click();
        QCOMPARE(a.dialog->entries(), QStringList{"@."});
        QCOMPARE(bytesOf(a.dialog->filePath()), QByteArray("@.\r\n"));
        QCOMPARE(dialogs.messages.size(), 0);
    }

    void recipientEntryTakesOnlyAddressCharacters()
    {
        start();
        const Address a = address(QStringLiteral("Temail_list"));
        a.dialog->show();
        a.entry->setFocus();
        // Characters outside the allowed set are dropped as they are typed: the blanks and '+'
        // disappear, while letters, digits, '_', '@', '-' and '.' pass. The result is
        // "MaxMuster_9@web-de.X", and backspace then removes the last character as usual.
        QTest::keyClicks(a.entry, QStringLiteral("Max Mu+ster_9@web-de.X"));
        QCOMPARE(a.entry->text(), QStringLiteral("MaxMuster_9@web-de.X"));
        QTest::keyClick(a.entry, Qt::Key_Backspace);
        QCOMPARE(a.entry->text(), QStringLiteral("MaxMuster_9@web-de."));
        // The URL lists take everything.
        const Address url = address(QStringLiteral("Turl_list"));
        a.dialog->hide();
        url.dialog->show();
        url.entry->setFocus();
        QTest::keyClicks(url.entry, QStringLiteral("http://x.de/a b+c"));
        QCOMPARE(url.entry->text(), QStringLiteral("http://x.de/a b+c"));
    }

    void everyWayOfClosingRefreshesTheChoices_data()
    {
        // 0 clicks btn_leave, 1 presses Escape in the entry field, and 2 calls close(), as the
        // window's close box would.
        QTest::addColumn<int>("how");
        QTest::newRow("Schließen") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void everyWayOfClosingRefreshesTheChoices()
    {
        QFETCH(int, how);
        start();
        auto *box = control<QComboBox>("ed_action");
        const QString text = box->currentText();
        // The mailer drop-down starts with a non-empty current text, which has to survive the
        // refill on closing.
        QVERIFY(!text.isEmpty());
        const Address a = address(QStringLiteral("Turl_list"));
        a.dialog->show();
        a.entry->setFocus();
        QTest::keyClicks(a.entry, QStringLiteral("http://neu.de/fm.php"));
        QTest::keyClick(a.entry, Qt::Key_Return); // adds too
        const QStringList entries = a.dialog->entries();
        QCOMPARE(entries.constLast(), QStringLiteral("http://neu.de/fm.php"));
        // The drop-down does not show the new entry yet; its items are refilled only when the
        // dialog closes.
        QVERIFY(itemsOf(box) != entries);
        if (how == 0)
            in<QAbstractButton>(a.dialog, "btn_leave")->click();
        else if (how == 1)
            QTest::keyClick(a.entry, Qt::Key_Escape);
        else
            a.dialog->close();
        QVERIFY(!a.dialog->isVisible());
        QCOMPARE(itemsOf(box), entries);
        QCOMPARE(box->currentText(), text);
        // The setting behind ed_action still holds the same text, so refilling the items did not
        // change the chosen value.
        QCOMPARE(window->document().settings.text(Setting::ed_action), text);
    }

    void recipientChoicesAfterClosing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("after");
        // An empty recipient text takes the first entry on closing. A non-empty text is kept even
        // when it is not in the list or the list ends up empty. With no text and no entries, the
        // text stays empty.
        QTest::newRow("empty takes the first") << "" << QStringList{"a@a.de", "b@b.de"} << "a@a.de";
        QTest::newRow("own address stays") << "ich@hier.de" << QStringList{"a@a.de"} << "ich@hier.de";
        QTest::newRow("all deleted") << "ich@hier.de" << QStringList() << "ich@hier.de";
        QTest::newRow("empty and none") << "" << QStringList() << "";
    }
    void recipientChoicesAfterClosing()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, entries);
        QFETCH(QString, after);
        start();
        pages()->setCurrentIndex(MainWindow::Source);
        auto *box = control<QComboBox>("cmb_empfaenger");
        box->setEditText(before);
        QCOMPARE(window->document().settings.text(Setting::ed_empfaenger), before);
        // The list file is rewritten with one known entry after start-up. The dialog reads it when
        // shown and the test deletes that entry, so only the data row's entries remain.
        QVERIFY(writeListFile(folders.file(QStringLiteral("email_adresses.dat")), {"x@x.de"}, nullptr));
        const Address a = address(QStringLiteral("Temail_list"));
        a.dialog->show();
        // Delete what is there, then add the entries.
        select(a.list, 0);
        in<QAbstractButton>(a.dialog, "btn_delete")->click();
        for (const QString &e : entries) {
            a.entry->setText(e);
            a.add->click();
        }
        // The count of page generations before closing. Only a changed recipient is required to
        // raise it.
        const int generations = this->generations();
        in<QAbstractButton>(a.dialog, "btn_leave")->click();
        QCOMPARE(itemsOf(box), entries);
        QCOMPARE(box->currentText(), after);
        QCOMPARE(window->document().settings.text(Setting::ed_empfaenger), after);
        if (before != after) {
            // The chosen recipient regenerates the page; a page for the
            // mailer beside it names no recipient (its configuration does).
            QTRY_VERIFY(this->generations() > generations);
            // The settings target the self-hosted mailer, which is why the page is checked not to
            // contain the recipient.
            QVERIFY(targetsSelfHostedMailer(window->document().settings));
            QVERIFY(!window->regeneration().lastPage().join(u'\n').contains(after));
        }
    }

    void readOnlyProgramFolderLosesNothing()
    {
        start();
        test::FilePermissionsHold rights;
        // Read and execute for everyone and write for nobody. writable adds owner write only.
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        const auto writable = readOnly | QFileDevice::WriteOwner;
        // chopped(1) drops the trailing separator, so the permissions apply to the folder itself.
        const QString program = folders.program.chopped(1);
        const QString lists = folders.lists.chopped(1);
        QVERIFY(QFile::setPermissions(program, readOnly));
        QVERIFY(QFile::setPermissions(lists, readOnly));
        // Gives the folders write access back when the test leaves by any path, including a failed
        // check or QSKIP.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(program, writable);
            QFile::setPermissions(lists, writable);
        });
        // If a file can still be created in the read-only folder, write failures cannot be
        // observed here, so the test is skipped.
        if (test::canCreateIn(program))
            QSKIP("folder permissions do not hold here");

        // An address list: the error box, and the entry stays everywhere.
        const QString scripts = folders.file(QStringLiteral("scripts.dat"));
        // Kept to prove that the failed write left the file as it was.
        const QByteArray scriptBytes = bytesOf(scripts);
        const Address a = address(QStringLiteral("Turl_list"));
        a.dialog->show();
        a.entry->setText(QStringLiteral("http://neu.de/fm.php"));
        a.add->click();
        // The one message is the creation error naming the full path. The new entry is still kept
        // in the dialog.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Datei %1 kann nicht erstellt werden").arg(scripts));
        QCOMPARE(a.dialog->entries().constLast(), QStringLiteral("http://neu.de/fm.php"));
        QCOMPARE(bytesOf(scripts), scriptBytes);
        in<QAbstractButton>(a.dialog, "btn_leave")->click();
        // Closing still hands the unwritten entry to the main window's drop-down.
        QCOMPARE(itemsOf(control<QComboBox>("ed_action")).constLast(), QStringLiteral("http://neu.de/fm.php"));
        a.dialog->show(); // not read again over the unwritten entry
        QCOMPARE(a.dialog->entries().constLast(), QStringLiteral("http://neu.de/fm.php"));
        a.dialog->hide();

        // An option list: saving fails, the entries stay and closing asks.
        dialogs.messages.clear();
        OptionListDialog *d = menuList();
        d->show();
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        // Chooses Anrede.men so that the added entry belongs to an existing file that cannot be
        // rewritten.
        choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
        const QByteArray anrede = bytesOf(listFile(QStringLiteral("Anrede.men")));
        in<QLineEdit>(d, "ed_content_item")->setText(QStringLiteral("Dr."));
        in<QAbstractButton>(d, "btn_add_item")->click();
        in<QAbstractButton>(d, "btn_save_list")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Datei %1 kann nicht erstellt werden").arg(listFile(QStringLiteral("Anrede.men"))));
        QCOMPARE(bytesOf(listFile(QStringLiteral("Anrede.men"))), anrede);
        QCOMPARE(d->entries().constLast(), QStringLiteral("Dr."));
        dialogs.answers = {QMessageBox::Yes}; // save: fails again, the dialog stays
        in<QAbstractButton>(d, "btn_leave")->click();
        // Because saving failed again, the dialog stays open and the unsaved entry is not lost.
        QVERIFY(d->isVisible());
        QCOMPARE(d->entries().constLast(), QStringLiteral("Dr."));
        // Cancel keeps the current list and its unsaved entries, so no Neu.men file is created and
        // Anrede.men stays chosen.
        dialogs.texts = {QStringLiteral("Neu")};
        dialogs.answers = {QMessageBox::Cancel}; // keep the unsaved entries
        in<QAbstractButton>(d, "btn_new_list")->click();
        QCOMPARE(bytesOf(listFile(QStringLiteral("Neu.men"))), kMissing);
        QCOMPARE(d->chosenList(), QStringLiteral("Anrede.men"));
        QCOMPARE(d->entries().constLast(), QStringLiteral("Dr."));
        // No discards the unsaved entry, so this close goes through.
        dialogs.answers = {QMessageBox::No};
        d->close();
        QVERIFY(!d->isVisible());
    }

    void optionListRoundToTheGeneratedPage()
    {
        start();
        // The plain page, whose markup the test names.
        window->documentController().changeSettings(QStringLiteral("test"), {Setting::chk_accessible},
                                                    [](FormSettings &s) { s.setFlag(Setting::chk_accessible, false); });
        OptionListDialog *d = menuList();
        d->show();
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        // The dialog opens with no list chosen, even though lists such as Anrede.men exist.
        QCOMPARE(choice->currentIndex(), -1);
        QVERIFY(choice->findText(QStringLiteral("Anrede.men")) >= 0);

        // The queued text answers the name prompt. The new list is an empty file, which is
        // different from kMissing, and it is chosen at once with no entries.
        dialogs.texts = {QStringLiteral("Farben")};
        in<QAbstractButton>(d, "btn_new_list")->click();
        QCOMPARE(dialogs.inputBoxes.size(), 1);
        QCOMPARE(dialogs.inputBoxes[0].caption, QStringLiteral("Abfrage"));
        QCOMPARE(dialogs.inputBoxes[0].prompt, QStringLiteral("Bitte geben Sie einen Namen für die neue Liste ein."));
        QCOMPARE(bytesOf(listFile(QStringLiteral("Farben.men"))), QByteArray());
        QCOMPARE(choice->currentText(), QStringLiteral("Farben.men"));
        QCOMPARE(d->entries(), QStringList());

        auto *item = in<QLineEdit>(d, "ed_content_item");
        auto *content = in<QListWidget>(d, "list_content");
        item->setFocus();
        QTest::keyClicks(item, QStringLiteral("rot"));
        // Return in the item field adds the entry just as the add button does, and both clear the
        // field afterwards.
        QTest::keyClick(item, Qt::Key_Return);
        for (const char *colour : {"blau", "grün"}) {
            item->setText(QString::fromUtf8(colour));
            in<QAbstractButton>(d, "btn_add_item")->click();
        }
        QCOMPARE(item->text(), QString());
        QCOMPARE(d->entries(), (QStringList{"rot", "blau", "grün"}));
        QVERIFY(d->hasUnsavedEntries());

        // The moved entry stays selected and moves on; at the top it stops.
        auto *up = in<QAbstractButton>(d, "btn_up");
        // Trace: from [rot,blau,grün], row 2 up gives [rot,grün,blau] with row 1 selected. Two
        // more ups bring grün to the top, and the second of them does nothing. Three downs carry
        // it to the bottom, and the last does nothing. One up then leaves [rot,grün,blau]. Unlike
        // in the address dialogs, the selection follows the moved entry.
        select(content, 2);
        up->click();
        QCOMPARE(d->entries(), (QStringList{"rot", "grün", "blau"}));
        QCOMPARE(selectedListRow(content), 1);
        up->click();
        up->click();
        QCOMPARE(d->entries(), (QStringList{"grün", "rot", "blau"}));
        QCOMPARE(selectedListRow(content), 0);
        in<QAbstractButton>(d, "btn_down")->click();
        in<QAbstractButton>(d, "btn_down")->click();
        in<QAbstractButton>(d, "btn_down")->click();
        QCOMPARE(d->entries(), (QStringList{"rot", "blau", "grün"}));
        QCOMPARE(selectedListRow(content), 2);
        up->click();
        QCOMPARE(d->entries(), (QStringList{"rot", "grün", "blau"}));

        // Clicking an entry offers it for a changed copy.
        const QRect rect = content->visualItemRect(content->item(1));
        // A single click copies the entry into the item field for a changed copy; the URL dialogs
        // need a double-click for this.
        QTest::mouseClick(content->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(item->text(), QStringLiteral("grün"));

        in<QAbstractButton>(d, "btn_save_list")->click();
        // Written in the order shown, each line ending in CR LF. Saving clears the unsaved flag.
        QCOMPARE(bytesOf(listFile(QStringLiteral("Farben.men"))), QByteArray("rot\r\ngr\xFCn\r\nblau\r\n"));
        QVERIFY(!d->hasUnsavedEntries());
        in<QAbstractButton>(d, "btn_leave")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(dialogs.messages.size(), 0);

        // The field editor offers the new list at its next opening.
        FieldEditorDialog *editor = fieldEditor();
        // The editor is opened after the list was saved, and its option choices include the new
        // file.
        editor->startNew();
        editor->show();
        // FieldType values are used directly as indices of the field-type combo box.
        in<QComboBox>(editor, "cmb_feldtyp")->setCurrentIndex(int(FieldType::Dropdown));
        auto *options = in<QComboBox>(editor, "cmb_auswahl");
        const int farben = options->findText(QStringLiteral("Farben.men"));
        QVERIFY(farben >= 0);
        options->setCurrentIndex(farben);
        in<QLineEdit>(editor, "ed_name")->setText(QStringLiteral("Farbe"));
        // Taking the form closes the editor and stores the list's file name in the first field's
        // Options column.
        in<QAbstractButton>(editor, "Btn_TakeForm")->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(window->document().fields[0][Options], QStringLiteral("Farben.men"));

        // A new drop-down starts with the empty entry that asks for a choice.
        pages()->setCurrentIndex(MainWindow::Source);
        // Retried until the regenerated page shows it. The expected markup puts an option with an
        // empty value first, then the saved entries in file order.
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(
            QStringLiteral("<select size=\"1\" name=\"Farbe\" ><option value=\"\">Bitte wählen</option>"
                           "<option value=\"rot\">rot</option><option "
                           "value=\"grün\">grün</option><option value=\"blau\">blau</option></select>")));
    }

    void newListNames_data()
    {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<QString>("file"); // empty: none is made
        QTest::addColumn<bool>("refused");
        // A typed ".men" is not doubled and surrounding blanks are trimmed. A name with a path
        // separator is refused with a message containing "..". A name of blanks only, or a
        // cancelled prompt, makes nothing and shows no message. An empty optional means the prompt
        // was cancelled.
        QTest::newRow("with its extension")
            << std::optional<QString>(QStringLiteral("Obst.men")) << "Obst.men" << false;
        QTest::newRow("blanks around") << std::optional<QString>(QStringLiteral(" Obst ")) << "Obst.men" << false;
        QTest::newRow("parent folder") << std::optional<QString>(QStringLiteral("../Obst")) << "" << true;
        QTest::newRow("sub-folder") << std::optional<QString>(QStringLiteral("a/Obst")) << "" << true;
        QTest::newRow("blanks only") << std::optional<QString>(QStringLiteral("  ")) << "" << false;
        QTest::newRow("cancelled") << std::optional<QString>() << "" << false;
    }
    void newListNames()
    {
        QFETCH(std::optional<QString>, typed);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        start();
        // Listings of the program folder and the lists folder, used to show that nothing was
        // created elsewhere or under another name.
        const QStringList before = QDir(folders.program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList listsBefore = listNames(folders.lists);
        OptionListDialog *d = menuList();
        d->show();
        dialogs.texts = {typed};
        in<QAbstractButton>(d, "btn_new_list")->click();
        QCOMPARE(dialogs.messages.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("\"..\"")));
        QCOMPARE(d->chosenList(), file);
        QStringList expected = listsBefore;
        if (!file.isEmpty()) {
            expected << file;
            // The expected listing adds the new file and sorts case-insensitively, so the check
            // assumes listNames returns names in that order.
            expected.sort(Qt::CaseInsensitive);
        }
        QCOMPARE(listNames(folders.lists), expected);
        QCOMPARE(QDir(folders.program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // A refused name must not have produced a file in the program folder either.
        QVERIFY(!QFile::exists(folders.program + QStringLiteral("Obst.men")));
    }

    void newListWithTheNameOfAnExistingOneAsks_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("keep it") << QMessageBox::No;
        QTest::newRow("replace it") << QMessageBox::Yes;
    }
    void newListWithTheNameOfAnExistingOneAsks()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        start();
        const QString path = listFile(QStringLiteral("Anrede.men"));
        const QByteArray before = bytesOf(path);
        OptionListDialog *d = menuList();
        d->show();
        // Typing the name of an existing list raises a question that names Anrede.men. Yes empties
        // the file and chooses it; No leaves the file as it was and chooses nothing.
        dialogs.texts = {QStringLiteral("Anrede")};
        dialogs.answers = {answer};
        in<QAbstractButton>(d, "btn_new_list")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Question);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("Anrede.men")));
        QCOMPARE(bytesOf(path), answer == QMessageBox::Yes ? QByteArray() : before);
        QCOMPARE(d->chosenList(), answer == QMessageBox::Yes ? QStringLiteral("Anrede.men") : QString());
    }

    void unsavedEntriesAskBeforeClosing_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("how");
        // Each answer is paired with a different way of closing: Yes saves, No discards, and
        // Cancel keeps the dialog open with its unsaved entries.
        QTest::newRow("save, Schließen") << QMessageBox::Yes << 0;
        QTest::newRow("drop, Escape") << QMessageBox::No << 1;
        QTest::newRow("stay, close box") << QMessageBox::Cancel << 2;
    }
    void unsavedEntriesAskBeforeClosing()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, how);
        start();
        const QString path = listFile(QStringLiteral("Anrede.men"));
        const QByteArray before = bytesOf(path);
        OptionListDialog *d = menuList();
        d->show();
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
        QCOMPARE(d->entries(), (QStringList{"Herr", "Frau", "Divers", "Firma"}));
        auto *content = in<QListWidget>(d, "list_content");
        // Deleting Firma, the fourth entry, leaves unsaved entries, so every way of closing asks
        // exactly once.
        select(content, 3);
        in<QAbstractButton>(d, "btn_delete")->click();
        dialogs.answers = {answer};
        if (how == 0)
            in<QAbstractButton>(d, "btn_leave")->click();
        else if (how == 1)
            QTest::keyClick(content, Qt::Key_Escape);
        else
            d->close();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("Anrede.men")));
        QCOMPARE(d->isVisible(), answer == QMessageBox::Cancel);
        // Only Yes rewrites the file, with the three entries that remain.
        QCOMPARE(bytesOf(path), answer == QMessageBox::Yes ? QByteArray("Herr\r\nFrau\r\nDivers\r\n") : before);
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(d->entries(), (QStringList{"Herr", "Frau", "Divers"}));
            return;
        }
        // Opened again: the list as its file holds it.
        d->show();
        QCOMPARE(d->chosenList(), QStringLiteral("Anrede.men"));
        // After No the dialog reads the file again, so Firma is back. After Yes the entries match
        // the three that were saved.
        QCOMPARE(linesBytes(d->entries()), bytesOf(path));
    }

    void choosingAnotherListWithUnsavedEntriesAsks()
    {
        start();
        OptionListDialog *d = menuList();
        d->show();
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
        in<QLineEdit>(d, "ed_content_item")->setText(QStringLiteral("Dr."));
        in<QAbstractButton>(d, "btn_add_item")->click();
        // Cancel sets the combo box back to Anrede.men and keeps the unsaved Dr. No discards it
        // and loads Laender.men. Anrede.men's file keeps its four entries, and each change of
        // choice asked once, two questions in all.
        dialogs.answers = {QMessageBox::Cancel};
        choice->setCurrentIndex(choice->findText(QStringLiteral("Laender.men")));
        QCOMPARE(choice->currentText(), QStringLiteral("Anrede.men"));
        QCOMPARE(d->entries().constLast(), QStringLiteral("Dr."));
        dialogs.answers = {QMessageBox::No};
        choice->setCurrentIndex(choice->findText(QStringLiteral("Laender.men")));
        QCOMPARE(choice->currentText(), QStringLiteral("Laender.men"));
        QCOMPARE(d->entries().constFirst(), QStringLiteral("Ägypten"));
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(bytesOf(listFile(QStringLiteral("Anrede.men"))), QByteArray("Herr\r\nFrau\r\nDivers\r\nFirma\r\n"));
    }

    void entriesOfNoListAreSavedUnderANewName()
    {
        start();
        OptionListDialog *d = menuList();
        d->show();
        in<QLineEdit>(d, "ed_content_item")->setText(QStringLiteral("klein"));
        in<QAbstractButton>(d, "btn_add_item")->click();
        // With no list chosen, saving asks for a name. The answer gets .men added, and the file is
        // written and chosen.
        dialogs.texts = {QStringLiteral("Größen")};
        in<QAbstractButton>(d, "btn_save_list")->click();
        QCOMPARE(bytesOf(listFile(QStringLiteral("Größen.men"))), QByteArray("klein\r\n"));
        QCOMPARE(d->chosenList(), QStringLiteral("Größen.men"));
        QCOMPARE(in<QComboBox>(d, "cmb_menu_list")->currentText(), QStringLiteral("Größen.men"));
    }

    void deletingAListAsksFirst()
    {
        start();
        const QString path = listFile(QStringLiteral("Anrede.men"));
        OptionListDialog *d = menuList();
        d->show();
        auto *del = in<QAbstractButton>(d, "btn_del_list");
        QVERIFY(!del->isEnabled()); // no list chosen
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
        QVERIFY(del->isEnabled());
        // No keeps the file and the choice. Yes deletes the file, removes it from the combo box,
        // and clears the choice and the entries. Each press asked once, and the second question
        // names the list.
        dialogs.answers = {QMessageBox::No};
        del->click();
        QVERIFY(QFile::exists(path));
        QCOMPARE(d->chosenList(), QStringLiteral("Anrede.men"));
        dialogs.answers = {QMessageBox::Yes};
        del->click();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(choice->findText(QStringLiteral("Anrede.men")), -1);
        QCOMPARE(choice->currentIndex(), -1);
        QCOMPARE(d->entries(), QStringList());
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages[1].text.contains(QStringLiteral("Anrede.men")));
    }

    void acceptGivesTheEntriesToTheFieldEditor()
    {
        start();
        // Opened from the main window there is no field to take them.
        OptionListDialog *d = menuList();
        d->show();
        QVERIFY(!in<QAbstractButton>(d, "btn_accept")->isEnabled());
        in<QAbstractButton>(d, "btn_leave")->click();

        FieldEditorDialog *editor = fieldEditor();
        editor->startNew();
        editor->show();
        // The List field type shows btn_edit_lists, which opens the option-list dialog modally
        // from the editor.
        in<QComboBox>(editor, "cmb_feldtyp")->setCurrentIndex(int(FieldType::List));
        auto *lists = in<QAbstractButton>(editor, "btn_edit_lists");
        QVERIFY(lists->isVisible());
        bool seen = false;
        // Runs inside the modal dialog opened from the editor, where accept is enabled. Creating
        // Titel makes the new list the choice, so Anrede.men is chosen again before accepting.
        QTimer::singleShot(0, this, [&] {
            seen = QApplication::activeModalWidget() == d;
            QVERIFY(in<QAbstractButton>(d, "btn_accept")->isEnabled());
            auto *choice = in<QComboBox>(d, "cmb_menu_list");
            choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
            dialogs.texts = {QStringLiteral("Titel")};
            in<QAbstractButton>(d, "btn_new_list")->click(); // a new list, offered at once afterwards
            choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
            in<QAbstractButton>(d, "btn_accept")->click();
        });
        lists->click();
        QVERIFY(seen);
        QVERIFY(!d->isVisible());
        auto *options = in<QComboBox>(editor, "cmb_auswahl");
        // Accepting passes the chosen list's entries joined with '#' as the option text, and the
        // editor now also offers Titel.men. Once the dialog has closed, accept is disabled again.
        QCOMPARE(options->currentText(), QStringLiteral("Herr#Frau#Divers#Firma"));
        QVERIFY(options->findText(QStringLiteral("Titel.men")) >= 0);
        QVERIFY(!in<QAbstractButton>(d, "btn_accept")->isEnabled());

        // Closed without "Übernehmen", the options stay.
        QTimer::singleShot(0, this, [&] { in<QAbstractButton>(d, "btn_leave")->click(); });
        // Leaving without accepting keeps the option text set before.
        lists->click();
        QCOMPARE(options->currentText(), QStringLiteral("Herr#Frau#Divers#Firma"));
    }

    void unreadableListKeepsTheEntriesShown()
    {
        start();
        test::FilePermissionsHold rights;
        const QString laender = listFile(QStringLiteral("Laender.men"));
        // Write-only for the owner, so opening the file for reading should fail. Where it still
        // opens, the test is skipped.
        QVERIFY(QFile::setPermissions(laender, QFileDevice::WriteOwner));
        const auto restore
            = qScopeGuard([&] { QFile::setPermissions(laender, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        if (QFile(laender).open(QIODevice::ReadOnly))
            QSKIP("file permissions do not hold here");
        OptionListDialog *d = menuList();
        d->show();
        auto *choice = in<QComboBox>(d, "cmb_menu_list");
        // Anrede.men is chosen first so that there are entries to keep when reading Laender.men
        // fails. The error names the path, the choice goes back to Anrede.men, and its entries
        // stay shown.
        choice->setCurrentIndex(choice->findText(QStringLiteral("Anrede.men")));
        choice->setCurrentIndex(choice->findText(QStringLiteral("Laender.men")));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(laender));
        QCOMPARE(choice->currentText(), QStringLiteral("Anrede.men"));
        QCOMPARE(d->entries(), (QStringList{"Herr", "Frau", "Divers", "Firma"}));
    }
};

// Defines the test program's main for this class. The moc include that follows supplies the
// generated code that Q_OBJECT needs for a class declared in a .cpp file.
QUORVANT_GUI_TEST_MAIN(TestListDialogs)
#include "tst_listdialogs.moc"
