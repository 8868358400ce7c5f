#pragma once

#include "base/language.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineProfile;
class QWebEngineView;

namespace quorvant {

// The browser every preview of the program shows pages in (the preview
// page, the permanent preview, the browser preview window, the field
// editor's small preview). A project someone sent may carry scripts in its
// own code, labels or names; what they run there reaches no local file and
// no network listener:
// - pages come from the program's own address scheme, which answers only
//   for the files of the preview folder and the program's own pages; no
//   file: address is loaded or navigated to;
// - every page carries a content security policy without connections of
//   its own (fetch, XMLHttpRequest, WebSocket, EventSource, beacons) and
//   without workers;
// - WebRTC is gone from the pages' scripts, and the engine keeps it to
//   proxied connections;
// - requests to loopback and local-network addresses are blocked.
// The page's own scripts (checks, counter, upload notice) run as they do
// on the web, and a submit still goes to the form's script.
class PreviewSandbox : public QObject
{
    Q_OBJECT
public:
    // Registers the address scheme and the engine switches; must run before
    // the application object exists.
    static void prepare();
    // The one sandbox of the program (made at first use; the browser engine
    // starts only with its profile).
    static PreviewSandbox &instance();

    // The profile of every preview page; made at first use, which starts
    // the browser engine.
    QWebEngineProfile *profile();
    // Tells the pages the reader's languages (navigator.languages,
    // Accept-Language) in the interface language; the sandbox, once made,
    // follows a switch at once.
    static void followLanguage(Language language);
    // Gives a browser view a page of the sandbox.
    void adopt(QWebEngineView *view);
    // Gives a browser view a fresh page of the sandbox in place of the one
    // it shows, which is dropped (one that hangs, say).
    void renewPage(QWebEngineView *view);
    // A message a page's script put in a box (alert, confirm, prompt,
    // leaving the page): no box takes the window; the message is told
    // through scriptMessage, at most a few times a second.
    void tellScriptMessage(const QString &text);
    // How many messages were told and dropped since start.
    int scriptMessagesTold() const { return m_messagesTold; }
    int scriptMessagesDropped() const { return m_messagesDropped; }
    // A new browser view with a page of the sandbox.
    QWebEngineView *newView();

    // The folders it serves: every file of the preview folder, and the
    // program folder's own pages (the error page, the notice of the
    // browser preview).
    void setFolders(const QString &previewFolder, const QString &programFolder);
    // The bytes served for a file of the preview folder instead of the file
    // on disk: the page just generated is shown even where the file could
    // not be written.
    void setPreviewFile(const QString &name, const QByteArray &bytes);

    // The address of a file of the preview folder or of one of the program
    // folder's pages; a changing `version` makes the browser load it anew.
    static QUrl previewUrl(const QString &fileName, int version = 0);
    static QUrl programPageUrl(const QString &fileName, int version = 0);
    // What the address line shows for an address: the local file a
    // sandbox address stands for, other addresses as they are.
    QString displayAddress(const QUrl &url) const;

    // The content of an answer for a path of the scheme; none when it does
    // not answer for it.
    struct Answer
    {
        QByteArray mimeType;
        QByteArray body;
    };
    std::optional<Answer> answer(const QUrl &url) const;

    // Whether the sandbox lets a page load an address.
    static bool allowsRequest(const QUrl &url);
    // Whether a page or frame may show an address as its document: what
    // allowsRequest allows, of the program's own addresses only HTML pages
    // (a style sheet or picture beside the page is never read as text).
    static bool allowsNavigation(const QUrl &url);

    // The policy every page of the sandbox carries.
    static QByteArray securityPolicy();
    // The policy put into an HTML page, after a document type declaration
    // where the page starts with one.
    static QByteArray withPolicy(const QByteArray &html);

signals:
    void scriptMessage(const QString &text);

private:
    PreviewSandbox();
    QElapsedTimer m_lastMessage;
    int m_messagesTold = 0;
    int m_messagesDropped = 0;
    QString localPath(const QUrl &url) const;
    QWebEngineProfile *m_profile = nullptr;
    QString m_previewFolder;
    QString m_programFolder;
    QHash<QString, QByteArray> m_files;
};

// A browser for the pages of one web server on this machine
// (http://127.0.0.1:PORT), which the gate lets this view's requests
// through to (and no other's). Its profile is its own, kept in memory and
// gone with the view; every other address is judged as in the sandbox
// (public addresses only), and the page's boxes (alert, confirm, prompt)
// are told through scriptMessage instead of taking the window.
class PassageView : public QWebEngineView
{
    Q_OBJECT
public:
    PassageView(quint16 port, QWidget *parent = nullptr);
    ~PassageView() override;
    quint16 port() const { return m_port; }
    // Whether the view's page may load an address.
    bool allows(const QUrl &url) const;

signals:
    void scriptMessage(const QString &text);

private:
    quint16 m_port;
    QByteArray m_key;
    QWebEngineProfile *m_profile;
};

// Loads pages into a browser view one after another: while one loads, only
// the newest address asked for meanwhile waits for it, so that fast typing
// still shows the page as it grows instead of cancelling every load. A
// load that takes longer than `patience` does not hold the next one back.
class NewestPageLoader : public QObject
{
    Q_OBJECT
public:
    NewestPageLoader(QWebEngineView *view, int patienceMs, QObject *parent = nullptr);
    void load(const QUrl &url);
    // How long a page may take to answer when the next one is asked for;
    // one that does not answer by then is dropped for a fresh one.
    static constexpr int HangMs = 2000;
    // How many hanging pages were dropped.
    int droppedPages() const { return m_dropped; }
    // The view goes elsewhere: the waiting address is dropped.
    void forget();

signals:
    // A load ended and no newer address waits.
    void settled();

private:
    void loadWaiting();
    // Watches the page shown, then loads.
    void startLoad(const QUrl &url);
    void beginLoad(const QUrl &url);
    // Asks the page to answer; drops it when it does not in time.
    void watchPage(const QUrl &url);

    QWebEngineView *m_view;
    int m_patience;
    bool m_loading = false;
    QElapsedTimer m_started;
    QUrl m_waiting;
    // A load whose end is never told does not keep the newest page
    // waiting longer than the patience.
    QTimer m_patienceTimer;
    QTimer m_hangTimer;
    QUrl m_watched;
    int m_ticket = 0;
    int m_dropped = 0;
};

} // namespace quorvant
