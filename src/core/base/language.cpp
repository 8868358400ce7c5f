/*
 * Keeps the interface language in one file-local variable, German until set, and maps a language
 * to the browser's locale and accepted-language strings. Any value other than English maps to
 * German.
 */
#include "language.h"

namespace quorvant {

namespace {
Language g_language = Language::German;
}

Language interfaceLanguage()
{
    return g_language;
}

void setInterfaceLanguage(Language language)
{
    g_language = language;
}

QString browserLocale(Language language)
{
    return language == Language::English ? QStringLiteral("en-US") : QStringLiteral("de");
}

QString browserAcceptLanguages(Language language)
{
    return language == Language::English ? QStringLiteral("en-US,en") : QStringLiteral("de-DE,de");
}

} // namespace quorvant
