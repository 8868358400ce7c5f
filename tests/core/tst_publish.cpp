// Publishing: the address of a place on the web space, the place in the
// project file, the trust store, what an export keeps of the owner's
// configuration, and the reading of the self-test page.
#include "document/publishplace.h"
#include "mailer/mailerconfig.h"
#include "publish/livecheck.h"
#include "publish/remotefolder.h"
#include "publish/truststore.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace quorvant;

class TestPublish : public QObject
{
    Q_OBJECT

private slots:
    void addressesRoundTrip_data();
    void addressesRoundTrip();
    void badAddressesAreRefused_data();
    void badAddressesAreRefused();
    void placeIsKeptInTheProjectWithoutPassword();
    void projectWithoutPlaceHasNoSection();
    void hostilePlaceIsDropped_data();
    void hostilePlaceIsDropped();
    void trustStoreKeepsOneFingerprintPerServer();
    void ownerSettingsAreCarried_data();
    void ownerSettingsAreCarried();
    void selfTestPageIsRead();
    void messagesComeInEnglishToo();
};

void TestPublish::addressesRoundTrip_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("folder");
    QTest::newRow("ftp, folder from the login")
        << "ftp://tischler@ftp.example.de/kontakt/" << int(PublishProtocol::Ftp) << "ftp.example.de" << 0 << "tischler"
        << "kontakt";
    QTest::newRow("ftps with port, deeper folder")
        << "ftps://web1@example.de:2121/htdocs/kontakt/" << int(PublishProtocol::Ftps) << "example.de" << 2121 << "web1"
        << "htdocs/kontakt";
    QTest::newRow("ftp from the root") << "ftp://u@h.de/%2Fvar/www/" << int(PublishProtocol::Ftp) << "h.de" << 0 << "u"
                                       << "/var/www";
    QTest::newRow("ftp login folder") << "ftp://u@h.de/" << int(PublishProtocol::Ftp) << "h.de" << 0 << "u"
                                      << "";
    QTest::newRow("sftp from the root") << "sftp://u@h.de:2222/var/www/kontakt/" << int(PublishProtocol::Sftp) << "h.de"
                                        << 2222 << "u"
                                        << "/var/www/kontakt";
    QTest::newRow("sftp from home") << "sftp://u@h.de/~/public_html/" << int(PublishProtocol::Sftp) << "h.de" << 0
                                    << "u"
                                    << "public_html";
    QTest::newRow("user with @ and umlaut folder")
        << "ftp://info%40tischlerei.de@h.de/b%C3%BCro/" << int(PublishProtocol::Ftp) << "h.de" << 0
        << "info@tischlerei.de" << QString::fromUtf8("büro");
}

void TestPublish::addressesRoundTrip()
{
    QFETCH(QString, address);
    QFETCH(int, protocol);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, folder);
    PublishPlace place;
    QVERIFY(parsePublishAddress(address, &place));
    QCOMPARE(int(place.protocol), protocol);
    QCOMPARE(place.host, host);
    QCOMPARE(place.port, port);
    QCOMPARE(place.user, user);
    QCOMPARE(place.folder, folder);
    // Written back, the address names the same place.
    PublishPlace again;
    QVERIFY(parsePublishAddress(publishAddress(place), &again));
    QCOMPARE(again, place);
}

void TestPublish::badAddressesAreRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("web address") << "https://example.de/kontakt/";
    QTest::newRow("password in the address") << "ftp://u:geheim@example.de/kontakt/";
    QTest::newRow("folder above the login") << "ftp://u@example.de/kontakt/../../etc/";
    QTest::newRow("no host") << "sftp:///kontakt/";
    QTest::newRow("query") << "ftp://u@example.de/kontakt/?type=a";
}

void TestPublish::badAddressesAreRefused()
{
    QFETCH(QString, address);
    PublishPlace place;
    QVERIFY(!parsePublishAddress(address, &place));
}

static PublishPlace tischlerei()
{
    PublishPlace place;
    place.protocol = PublishProtocol::Sftp;
    place.host = QStringLiteral("ssh.tischlerei-brandt.de");
    place.port = 2222;
    place.user = QString::fromUtf8("jürgen");
    place.folder = QStringLiteral("/var/www/kontakt");
    place.siteAddress = QStringLiteral("https://www.tischlerei-brandt.de/kontakt/");
    return place;
}

void TestPublish::placeIsKeptInTheProjectWithoutPassword()
{
    FormDocument doc;
    doc.publish = tischlerei();
    const QByteArray bytes = test::writeToBytes(doc);
    QVERIFY(bytes.contains("[Veroeffentlichen]"));
    QVERIFY(bytes.contains("Protokoll=sftp"));
    QVERIFY(!bytes.toLower().contains("passw"));
    QCOMPARE(test::readFromBytes(bytes).publish, tischlerei());
}

void TestPublish::projectWithoutPlaceHasNoSection()
{
    FormDocument doc;
    const QByteArray bytes = test::writeToBytes(doc);
    QVERIFY(!bytes.contains("Veroeffentlichen"));
    // A place removed is removed from the file too.
    doc.publish = tischlerei();
    IniFile ini = IniFile::parse(test::writeToBytes(doc));
    doc.publish = {};
    writeProject(ini, doc, QStringLiteral("1.0.0"));
    QVERIFY(!ini.toBytes().contains("Server="));
    QVERIFY(test::readFromBytes(ini.toBytes()).publish.isEmpty());
}

void TestPublish::hostilePlaceIsDropped_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::newRow("host with a path") << QByteArray("Protokoll=ftp\r\nServer=evil.de/../x\r\nOrdner=kontakt\r\n");
    QTest::newRow("host with a space") << QByteArray("Protokoll=ftp\r\nServer=evil.de -oProxyCommand=x\r\n");
    QTest::newRow("unknown protocol") << QByteArray("Protokoll=file\r\nServer=example.de\r\n");
    QTest::newRow("folder above the login") << QByteArray("Protokoll=ftp\r\nServer=example.de\r\nOrdner=../..\r\n");
}

void TestPublish::hostilePlaceIsDropped()
{
    QFETCH(QByteArray, section);
    const FormDocument doc = test::readFromBytes(QByteArray("[Design]\r\n[Veroeffentlichen]\r\n") + section);
    QVERIFY(doc.publish.isEmpty());
}

void TestPublish::trustStoreKeepsOneFingerprintPerServer()
{
    QTemporaryDir dir;
    const QString file = TrustStore::defaultFile(dir.path());
    TrustStore store(file);
    const QString server = TrustStore::endpoint(QStringLiteral("sftp"), QStringLiteral("Example.DE"), 22);
    QVERIFY(store.trusted(server).isEmpty());
    QVERIFY(store.accept(server, QStringLiteral("sha256:abc=")));
    QVERIFY(store.accept(TrustStore::endpoint(QStringLiteral("ftps"), QStringLiteral("example.de"), 21),
                         QStringLiteral("SHA256:other")));
    QCOMPARE(TrustStore(file).trusted(server), QStringLiteral("SHA256:abc"));
    QVERIFY(store.isTrusted(server, QStringLiteral("SHA256:abc")));
    QVERIFY(!store.isTrusted(server, QStringLiteral("SHA256:other")));
    // A changed key replaces the one before; the other server stays.
    QVERIFY(store.accept(server, QStringLiteral("SHA256:new")));
    QCOMPARE(TrustStore(file).trusted(server), QStringLiteral("SHA256:new"));
    QCOMPARE(test::fileBytes(file).count("SHA256:"), 2);
    // Trusted for one run only.
    store.trustForThisRun(QStringLiteral("SHA256:once"));
    QVERIFY(store.isTrusted(server, QStringLiteral("SHA256:once")));
    QVERIFY(!TrustStore(file).isTrusted(server, QStringLiteral("SHA256:once")));
}

void TestPublish::ownerSettingsAreCarried_data()
{
    QTest::addColumn<QString>("earlierLine");
    QTest::addColumn<bool>("carried");
    QTest::newRow("transport") << "    'transport' => 'smtp'," << true;
    QTest::newRow("smtp account")
        << "    'smtp' => ['host' => 'mail.example.de', 'port' => 465, 'encryption' => 'ssl', 'username' => "
           "'info@example.de', 'password' => 'it\\'s', 'timeout' => 15],"
        << true;
    QTest::newRow("sender") << "    'from_address' => 'post@example.de'," << true;
    QTest::newRow("data folder") << "    'data_dir' => '/home/web/daten'," << true;
    QTest::newRow("code, not a value") << "    'from_address' => getenv('X')," << false;
    QTest::newRow("unknown transport") << "    'transport' => 'sendmail'," << false;
    QTest::newRow("smtp with code") << "    'smtp' => ['host' => gethostname(), 'port' => 25]," << false;
}

void TestPublish::ownerSettingsAreCarried()
{
    QFETCH(QString, earlierLine);
    QFETCH(bool, carried);
    const QString fresh = QStringLiteral("<?php\nreturn [\n    'transport' => 'mail',\n    'smtp' => ['host' => '', "
                                         "'port' => 587],\n    'from_address' => '',\n    'data_dir' => '',\n];\n");
    const QString earlier = QStringLiteral("<?php\nreturn [\n") + earlierLine + QStringLiteral("\n];\n");
    QStringList keys;
    const QString out = carryOwnerSettings(fresh, earlier, &keys);
    QCOMPARE(out.contains(earlierLine), carried);
    QCOMPARE(keys.size(), carried ? 1 : 0);
    if (!carried)
        QCOMPARE(out, fresh);
}

void TestPublish::selfTestPageIsRead()
{
    const QString html = QStringLiteral(
        "<ul><li class=\"bad\" style=\"x\"><span style=\"y\" title=\"Problem\">&#x2718;</span><span class=\"sr\" "
        "style=\"z\">Problem: </span>Ein Problem gefunden.</li>\n</ul><p>Was Ihr Webspace bietet</p>"
        "<ul><li class=\"ok\"><span>&#x2714;</span><span class=\"sr\">in Ordnung: </span>Die Testnachricht wurde "
        "gesendet.</li></ul>"
        "<h2>Versand</h2><ul><li class=\"warn\"><span>!</span><span class=\"sr\">Hinweis: </span>Senden Sie über "
        "SMTP (&apos;transport&apos; =&gt; &apos;smtp&apos;) &amp; mehr.</li>\n"
        "<li class=\"bad\"><span>x</span><span class=\"sr\">Problem: </span>mail() fehlt.</li></ul>");
    const QList<LiveItem> items = selfTestItems(html);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].state, LiveItem::State::Ok);
    QCOMPARE(items[0].text, QStringLiteral("Die Testnachricht wurde gesendet."));
    QCOMPARE(items[1].state, LiveItem::State::Note);
    QCOMPARE(items[1].text,
             QString::fromUtf8("Selbsttest, Versand: Senden Sie über SMTP ('transport' => 'smtp') & mehr."));
    QCOMPARE(items[2].state, LiveItem::State::Problem);
    QVERIFY(hasProblem(items));
    QVERIFY(!hasProblem(items.mid(0, 2)));
}

void TestPublish::messagesComeInEnglishToo()
{
    // A server that takes no connection, in German and then with the
    // program's English translation loaded.
    PublishPlace place;
    place.host = QStringLiteral("127.0.0.1");
    place.port = 1;
    place.user = QStringLiteral("u");
    RemoteFolder german(place, QStringLiteral("x"), nullptr);
    QVERIFY(!german.check());
    QCOMPARE(german.error().message, QStringLiteral("Der Server 127.0.0.1 nimmt auf Port 1 keine Verbindung an."));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("quorvant_en"), QStringLiteral(QUORVANT_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&english);
    RemoteFolder translated(place, QStringLiteral("x"), nullptr);
    QVERIFY(!translated.check());
    QCOMPARE(translated.error().message, QStringLiteral("The server 127.0.0.1 takes no connection on port 1."));
    QCOMPARE(selfTestItems(QStringLiteral("<li class=\"ok\">a</li><h2>PHP</h2><li class=\"bad\">b</li>")).value(0).text,
             QStringLiteral("Self-test, PHP: b"));
    QCoreApplication::removeTranslator(&english);
}

QTEST_GUILESS_MAIN(TestPublish)
#include "tst_publish.moc"
