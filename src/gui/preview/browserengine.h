#pragma once

#include "base/language.h"

#include <QByteArrayList>

#include <functional>

namespace quorvant {

// What the browser engine needs before the application object exists:
// shared rendering contexts, no sandbox for the superuser (it refuses to
// run one), and no start-up report on the terminal.
void prepareBrowserEngine();

// Makes the browser engine speak a language. Its own texts (the button and
// the note of a file input, the messages of a form's checks) come in the
// language the engine has when it starts, which happens when the first
// preview is made: set before then, the language holds for the whole run;
// set later, it holds from the next start. The languages pages are told
// the reader prefers (navigator.languages, Accept-Language) follow at
// once.
void setBrowserEngineLanguage(Language language);

// The switches the engine starts with (QTWEBENGINE_CHROMIUM_FLAGS): those
// `drop` names go, `added` come after the rest. Read when the engine starts.
void setEngineSwitches(const std::function<bool(const QByteArray &)> &drop, const QByteArrayList &added);

} // namespace quorvant
