#include "interfacelanguage.h"

#include "preview/browserengine.h"
#include "program/appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace quorvant {

namespace {

// The translators installed for the interface language; none before a
// language is first applied. Which language they are for is the core's
// interfaceLanguage().
struct Installed
{
    bool applied = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// Qt's German texts: its dialogs and context menus, the browser's context
// menu and the code editors' context menu.
std::vector<std::unique_ptr<QTranslator>> qtGermanTranslators()
{
    std::vector<std::unique_ptr<QTranslator>> list;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalog : {"qtbase", "qtwebengine", "qscintilla"}) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QLatin1String(catalog) + QStringLiteral("_de"), folder))
            list.push_back(std::move(t));
    }
    return list;
}

} // namespace

QString programTranslationFile(Language language, const ProgramFolders &folders)
{
    if (language != Language::English)
        return QString();
    for (const QString &folder : translationFolders(folders.program, QCoreApplication::applicationDirPath())) {
        const QString file = QDir(folder).filePath(QStringLiteral("quorvant_en.qm"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

bool applyInterfaceLanguage(Language language, const ProgramFolders &folders, Failure *failure)
{
    Installed &state = installed();
    if (state.applied && interfaceLanguage() == language)
        return true;

    std::vector<std::unique_ptr<QTranslator>> next;
    if (language == Language::English) {
        const QString file = programTranslationFile(language, folders);
        auto own = std::make_unique<QTranslator>();
        if (file.isEmpty() || !own->load(file))
            return fail(failure, file.isEmpty() ? FileProblem::Missing : FileProblem::Unreadable,
                        QCoreApplication::translate(
                            "InterfaceLanguage",
                            "Die englische Übersetzung \"quorvant_en.qm\" wurde nicht gefunden (gesucht in: %1). "
                            "Die Oberfläche bleibt deutsch.")
                            .arg(translationFolders(folders.program, QCoreApplication::applicationDirPath())
                                     .join(QStringLiteral(", "))));
        next.push_back(std::move(own));
    } else {
        next = qtGermanTranslators();
    }

    // The message table follows first, so that every window that
    // retranslates itself finds the new language.
    setInterfaceLanguage(language);
    setBrowserEngineLanguage(language);
    for (const auto &t : state.translators)
        QCoreApplication::removeTranslator(t.get());
    state.translators = std::move(next);
    for (const auto &t : state.translators)
        QCoreApplication::installTranslator(t.get());
    state.applied = true;
    // The windows hear of the change through posted events: deliver them
    // now, so that the whole interface has switched when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

void applyStoredInterfaceLanguage(const ProgramFolders &folders)
{
    const Language stored = AppSettings(folders.file(QStringLiteral("Einstellungen.ini"))).languageChoice();
    Failure failure;
    if (applyInterfaceLanguage(stored, folders, &failure))
        return;
    std::fprintf(stderr, "quorvant: %s\n", qPrintable(failure.message));
    applyInterfaceLanguage(Language::German, folders);
}

} // namespace quorvant
