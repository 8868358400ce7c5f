#include "previewsandbox.h"

#include "base/textfile.h"
#include "common/startuptrace.h"
#include "document/addresses.h"
#include "preview/browserengine.h"
#include "preview/previewgate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace quorvant {

namespace {

const char kScheme[] = "quorvant-preview";
const QString kPreviewHost = QStringLiteral("preview");
const QString kProgramHost = QStringLiteral("program");
// The program folder's own pages a preview shows; nothing else of it.
const QStringList kProgramPages{QStringLiteral("fehler.html"), QStringLiteral("preview_browser.html"),
                                QStringLiteral("small_preview.html")};
// No file bigger than a project may be is served.
constexpr qint64 MaxServedBytes = 64 * 1024 * 1024;

// Names that stand for this machine or the local network. Addresses are
// the gate's to judge.
bool isLocalName(const QString &hostIn)
{
    QString host = hostIn.toLower();
    while (host.endsWith(u'.'))
        host.chop(1);
    return host.isEmpty() || host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost"))
        || host.endsWith(QLatin1String(".local"));
}

bool isHtmlName(const QString &name)
{
    return name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

class SchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    explicit SchemeHandler(const PreviewSandbox *sandbox, QObject *parent)
        : QWebEngineUrlSchemeHandler(parent), m_sandbox(sandbox)
    {}
    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const std::optional<PreviewSandbox::Answer> answer = m_sandbox->answer(job->requestUrl());
        if (!answer) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(answer->body);
        buffer->open(QIODevice::ReadOnly);
        job->reply(answer->mimeType, buffer);
    }

private:
    const PreviewSandbox *m_sandbox;
};

// The captcha picture the preview shows where the page's captcha script is
// the one beside the exported page, or still a placeholder: a sample of
// what the visitor will see.
const char kSampleCaptcha[]
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\" viewBox=\"0 0 120 40\">"
      "<rect width=\"120\" height=\"40\" fill=\"#F1F1EC\"/>"
      "<path d=\"M4 30 L30 8 L58 28 L86 10 L116 26\" stroke=\"#B9B9B0\" stroke-width=\"2\" fill=\"none\"/>"
      "<text x=\"60\" y=\"28\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"22\" "
      "font-weight=\"bold\" fill=\"#2B3A55\" letter-spacing=\"4\">K7PQ2</text></svg>";

bool isCaptchaScript(const QUrl &url)
{
    return url.path().endsWith(QLatin1String("captcha.php"), Qt::CaseInsensitive);
}

// Whether the preview shows the sample for a captcha picture of this
// address: the script beside the page, or one on a placeholder address.
bool showsSampleCaptcha(const QUrl &url)
{
    if (!isCaptchaScript(url))
        return false;
    return url.scheme() == QLatin1String(kScheme) ? url.host() == kPreviewHost : isPlaceholderAddress(url.toString());
}

// A page with the sample drawn in, where its captcha picture would come
// from a placeholder address or the script beside the exported page: the
// page is shown without waiting for a further request. (Pictures the page
// names otherwise still reach the guard below.)
QByteArray withSampleCaptcha(const QByteArray &html, const QUrl &pageUrl)
{
    static const QByteArray sample = "data:image/svg+xml;base64," + QByteArray(kSampleCaptcha).toBase64();
    const QByteArray lower = html.toLower();
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype at = lower.indexOf("src=\""); at >= 0; at = lower.indexOf("src=\"", at)) {
        const qsizetype start = at + 5;
        const qsizetype end = html.indexOf('"', start);
        if (end < 0)
            break;
        at = end;
        const QString address
            = QString::fromLatin1(html.sliced(start, end - start)).replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (!showsSampleCaptcha(pageUrl.resolved(QUrl(address.trimmed()))))
            continue;
        out += html.sliced(copied, start - copied);
        out += sample;
        copied = end;
    }
    if (copied == 0)
        return html;
    out += html.sliced(copied);
    return out;
}

class RequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        const auto type = info.resourceType();
        const bool document = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
            || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame
            || type == QWebEngineUrlRequestInfo::ResourceTypeObject;
        if (!(document ? PreviewSandbox::allowsNavigation(url) : PreviewSandbox::allowsRequest(url))) {
            info.block(true);
            return;
        }
        // A captcha script on a placeholder address draws nothing: the
        // preview shows the sample instead.
        if (url.scheme() != QLatin1String(kScheme) && showsSampleCaptcha(url))
            info.redirect(PreviewSandbox::previewUrl(QStringLiteral("captcha.php")));
    }
};

// A page of the sandbox: navigates only where the sandbox allows, opens no
// windows of its own.
class SandboxPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return PreviewSandbox::allowsNavigation(url);
    }
    // No box of a page's script takes the window: the message is told in
    // the window, a question is answered "yes" (leaving the page
    // included), a prompt is cancelled.
    void javaScriptAlert(const QUrl &, const QString &message) override
    {
        PreviewSandbox::instance().tellScriptMessage(message);
    }
    bool javaScriptConfirm(const QUrl &, const QString &message) override
    {
        PreviewSandbox::instance().tellScriptMessage(message);
        return true;
    }
    bool javaScriptPrompt(const QUrl &, const QString &message, const QString &, QString *) override
    {
        PreviewSandbox::instance().tellScriptMessage(message);
        return false;
    }
};

// Runs before any script of a page, in every frame: the page's scripts
// find no WebRTC and no socket of their own.
const char kNoConnectionsScript[] = R"JS((function () {
  var names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
               'RTCSctpTransport', 'RTCDtlsTransport', 'WebSocket', 'WebTransport', 'EventSource'];
  for (var i = 0; i < names.length; ++i) {
    try { Object.defineProperty(window, names[i], {value: undefined, writable: false, configurable: false}); }
    catch (e) {}
  }
})();)JS";

// What every profile of the program's browsers allows a page: no local
// files, no storage, no clipboard, no windows, no plugins, no WebRTC but
// through the gate, no socket of the page's scripts.
void lockDown(QWebEngineProfile *profile)
{
    QWebEngineSettings *s = profile->settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::XSSAuditingEnabled, true);
    QWebEngineScript script;
    script.setName(QStringLiteral("quorvant-no-connections"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromLatin1(kNoConnectionsScript));
    profile->scripts()->insert(script);
}

} // namespace

void PreviewSandbox::prepare()
{
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
    // WebRTC only through a proxy, and the program sets none: no page can
    // open a peer connection to any address, local or not.
    // Every connection of the engine goes through the gate: switches of
    // the environment that would choose another way are dropped.
    setEngineSwitches(
        [](const QByteArray &flag) {
            return flag.startsWith("--proxy") || flag.startsWith("--no-proxy")
                || flag.startsWith("--force-webrtc-ip-handling-policy") || flag.startsWith("--winhttp-proxy");
        },
        QByteArrayList{"--force-webrtc-ip-handling-policy=disable_non_proxied_udp"} + PreviewGate::reserve());
}

namespace {
PreviewSandbox *g_sandbox = nullptr;
}

PreviewSandbox &PreviewSandbox::instance()
{
    static PreviewSandbox *sandbox = new PreviewSandbox;
    return *sandbox;
}

void PreviewSandbox::followLanguage(Language language)
{
    if (g_sandbox && g_sandbox->m_profile)
        g_sandbox->m_profile->setHttpAcceptLanguage(browserAcceptLanguages(language));
}

PreviewSandbox::PreviewSandbox() : QObject(QCoreApplication::instance())
{
    g_sandbox = this;
    // The gate answers from now on: the engine's first request finds it.
    PreviewGate::instance();
}

QWebEngineProfile *PreviewSandbox::profile()
{
    if (m_profile)
        return m_profile;
    // No name: kept in memory only, nothing of a page is stored on disk.
    m_profile = new QWebEngineProfile(this);
    m_profile->installUrlSchemeHandler(kScheme, new SchemeHandler(this, this));
    m_profile->setUrlRequestInterceptor(new RequestGuard(this));
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setHttpAcceptLanguage(browserAcceptLanguages(interfaceLanguage()));
    lockDown(m_profile);
    return m_profile;
}

void PreviewSandbox::adopt(QWebEngineView *view)
{
    if (view->page() && view->page()->profile() == profile())
        return;
    view->setPage(new SandboxPage(profile(), view));
}

void PreviewSandbox::renewPage(QWebEngineView *view)
{
    QWebEnginePage *old = view->page();
    view->setPage(new SandboxPage(profile(), view));
    if (old && old->parent() == view)
        old->deleteLater();
}

void PreviewSandbox::tellScriptMessage(const QString &text)
{
    // A page that puts up box after box is told a few times a second.
    if (m_lastMessage.isValid() && m_lastMessage.elapsed() < 250) {
        ++m_messagesDropped;
        return;
    }
    m_lastMessage.start();
    ++m_messagesTold;
    emit scriptMessage(text.left(500));
}

QWebEngineView *PreviewSandbox::newView()
{
    // With its page from the start: the view never makes a page of the
    // engine's default profile.
    auto *page = new SandboxPage(profile());
    auto *view = new QWebEngineView(page);
    page->setParent(view);
    startuptrace::mark("engine");
    return view;
}

void PreviewSandbox::setFolders(const QString &previewFolder, const QString &programFolder)
{
    if (previewFolder != m_previewFolder)
        m_files.clear();
    m_previewFolder = previewFolder;
    m_programFolder = programFolder;
}

void PreviewSandbox::setPreviewFile(const QString &name, const QByteArray &bytes)
{
    m_files.insert(name, bytes);
}

QUrl PreviewSandbox::previewUrl(const QString &fileName, int version)
{
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setHost(kPreviewHost);
    url.setPath(u'/' + fileName);
    if (version)
        url.setQuery(QStringLiteral("v=%1").arg(version));
    return url;
}

QUrl PreviewSandbox::programPageUrl(const QString &fileName, int version)
{
    QUrl url = previewUrl(fileName, version);
    url.setHost(kProgramHost);
    return url;
}

QString PreviewSandbox::localPath(const QUrl &url) const
{
    if (url.scheme() != QLatin1String(kScheme))
        return QString();
    // One name in the folder: no sub-folders, nothing that leads out.
    const QString name = url.path(QUrl::FullyDecoded).mid(1);
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String("..")
        || name == QLatin1String(".") || name.contains(QChar(0)))
        return QString();
    if (url.host() == kPreviewHost && !m_previewFolder.isEmpty())
        return QDir(m_previewFolder).filePath(name);
    if (url.host() == kProgramHost && !m_programFolder.isEmpty() && kProgramPages.contains(name))
        return QDir(m_programFolder).filePath(name);
    return QString();
}

QString PreviewSandbox::displayAddress(const QUrl &url) const
{
    const QString path = localPath(url);
    return path.isEmpty() ? url.toDisplayString() : QDir::toNativeSeparators(path);
}

std::optional<PreviewSandbox::Answer> PreviewSandbox::answer(const QUrl &url) const
{
    const QString path = localPath(url);
    if (path.isEmpty())
        return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    QByteArray body;
    if (url.host() == kPreviewHost && m_files.contains(name)) {
        body = m_files.value(name);
    } else if (showsSampleCaptcha(url)) {
        // The script beside an exported page runs on the web space only.
        return Answer{"image/svg+xml", QByteArray(kSampleCaptcha)};
    } else {
        // Regular files only (a link may point to one), of a sane size.
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > MaxServedBytes)
            return std::nullopt;
        const std::optional<QByteArray> bytes = readFileBytes(path);
        if (!bytes)
            return std::nullopt;
        body = *bytes;
    }
    QByteArray mime = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
    if (isHtmlName(name)) {
        mime = "text/html";
        body = withPolicy(url.host() == kPreviewHost ? withSampleCaptcha(body, url) : body);
    }
    return Answer{mime, body};
}

bool PreviewSandbox::allowsRequest(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String(kScheme) || scheme == QLatin1String("data") || scheme == QLatin1String("blob")
        || (scheme == QLatin1String("about") && url.path() == QLatin1String("blank")))
        return true;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // An address is judged as the gate judges it; a name that stands
        // for this machine is refused at once, any other goes to the gate,
        // which judges the addresses it leads to.
        QString host = url.host();
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.mid(1, host.size() - 2);
        const QHostAddress literal(host);
        return literal.isNull() ? !isLocalName(host) : PreviewGate::instance().admits(literal);
    }
    // file:, ws:, wss:, ftp:, chrome: and anything else.
    return false;
}

bool PreviewSandbox::allowsNavigation(const QUrl &url)
{
    return allowsRequest(url)
        && (url.scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) != 0
            || isHtmlName(url.path(QUrl::FullyDecoded)));
}

QByteArray PreviewSandbox::securityPolicy()
{
    return "default-src 'self' data: blob: http: https:; "
           "script-src 'self' 'unsafe-inline' 'unsafe-eval' http: https:; "
           "style-src 'self' 'unsafe-inline' http: https:; "
           "img-src 'self' data: blob: http: https:; "
           "font-src 'self' data: http: https:; "
           "connect-src 'none'; worker-src 'none'; object-src 'none'; manifest-src 'none'; "
           "frame-src 'self' http: https:; base-uri 'self'";
}

QByteArray PreviewSandbox::withPolicy(const QByteArray &html)
{
    const QByteArray meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"" + securityPolicy() + "\">";
    // After a document type declaration, so that the page keeps its mode.
    qsizetype at = 0;
    while (at < html.size() && (html[at] == ' ' || html[at] == '\t' || html[at] == '\r' || html[at] == '\n'))
        ++at;
    if (html.mid(at, 9).compare("<!doctype", Qt::CaseInsensitive) == 0) {
        const qsizetype end = html.indexOf('>', at);
        if (end >= 0)
            return html.left(end + 1) + meta + html.mid(end + 1);
    }
    return meta + html;
}

NewestPageLoader::NewestPageLoader(QWebEngineView *view, int patienceMs, QObject *parent)
    : QObject(parent), m_view(view), m_patience(patienceMs)
{
    m_patienceTimer.setSingleShot(true);
    m_hangTimer.setSingleShot(true);
    connect(&m_hangTimer, &QTimer::timeout, this, [this] {
        // The page did not answer: a script that never ends, a renderer
        // that stopped. The newest page goes into a fresh one.
        ++m_dropped;
        ++m_ticket;
        PreviewSandbox::instance().renewPage(m_view);
        const QUrl url = m_waiting.isEmpty() ? m_watched : m_waiting;
        m_waiting.clear();
        // Not watched again: a page that hangs as it loads waits for the
        // next change rather than being dropped every two seconds.
        beginLoad(url);
    });
    connect(&m_patienceTimer, &QTimer::timeout, this, [this] {
        m_loading = false;
        loadWaiting();
    });
    connect(view, &QWebEngineView::loadFinished, this, [this] {
        m_loading = false;
        if (m_waiting.isEmpty()) {
            emit settled();
            return;
        }
        loadWaiting();
    });
}

void NewestPageLoader::load(const QUrl &url)
{
    if (m_loading && m_started.elapsed() < m_patience) {
        m_waiting = url;
        if (!m_patienceTimer.isActive())
            m_patienceTimer.start(int(qMax<qint64>(0, m_patience - m_started.elapsed())));
        return;
    }
    m_patienceTimer.stop();
    startLoad(url);
}

void NewestPageLoader::startLoad(const QUrl &url)
{
    watchPage(url);
    beginLoad(url);
}

void NewestPageLoader::beginLoad(const QUrl &url)
{
    m_loading = true;
    m_started.start();
    m_view->load(url);
}

void NewestPageLoader::watchPage(const QUrl &url)
{
    m_watched = url;
    if (m_hangTimer.isActive())
        return;
    const int ticket = ++m_ticket;
    QPointer<NewestPageLoader> self(this);
    m_view->page()->runJavaScript(QStringLiteral("0"), [self, ticket](const QVariant &) {
        if (self && self->m_ticket == ticket)
            self->m_hangTimer.stop();
    });
    m_hangTimer.start(HangMs);
}

void NewestPageLoader::loadWaiting()
{
    if (m_waiting.isEmpty())
        return;
    const QUrl next = m_waiting;
    m_waiting.clear();
    load(next);
}

void NewestPageLoader::forget()
{
    m_waiting.clear();
    m_loading = false;
    m_patienceTimer.stop();
    m_hangTimer.stop();
    ++m_ticket;
}

namespace {

// The requests of a passage view: to its server with the passage's key,
// elsewhere as the sandbox allows.
class PassageGuard : public QWebEngineUrlRequestInterceptor
{
public:
    PassageGuard(PassageView *view, QByteArray key, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), m_view(view), m_key(std::move(key))
    {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (!m_view->allows(url)) {
            info.block(true);
            return;
        }
        if (url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
            && url.port(80) == m_view->port())
            info.setHttpHeader(PreviewGate::passageHeader(), m_key);
    }

private:
    PassageView *m_view;
    QByteArray m_key;
};

class PassagePage : public QWebEnginePage
{
public:
    PassagePage(QWebEngineProfile *profile, PassageView *view) : QWebEnginePage(profile, view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override { return m_view->allows(url); }
    void javaScriptAlert(const QUrl &, const QString &message) override { emit m_view->scriptMessage(message); }
    bool javaScriptConfirm(const QUrl &, const QString &message) override
    {
        emit m_view->scriptMessage(message);
        return true;
    }
    bool javaScriptPrompt(const QUrl &, const QString &message, const QString &, QString *) override
    {
        emit m_view->scriptMessage(message);
        return false;
    }

private:
    PassageView *m_view;
};

} // namespace

PassageView::PassageView(quint16 port, QWidget *parent)
    : QWebEngineView(parent), m_port(port), m_key(PreviewGate::instance().openPassage(port)),
      m_profile(new QWebEngineProfile(this))
{
    // The gate answers before the first request, as for the previews.
    PreviewSandbox::instance();
    m_profile->setUrlRequestInterceptor(new PassageGuard(this, m_key, m_profile));
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setHttpAcceptLanguage(browserAcceptLanguages(interfaceLanguage()));
    lockDown(m_profile);
    setPage(new PassagePage(m_profile, this));
}

PassageView::~PassageView()
{
    PreviewGate::instance().closePassage(m_key);
    // The page goes before its profile.
    delete page();
}

bool PassageView::allows(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String(kScheme))
        return false;
    if (scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1") && url.port(80) == m_port)
        return true;
    return PreviewSandbox::allowsRequest(url);
}

} // namespace quorvant
