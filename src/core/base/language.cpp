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

} // namespace quorvant
