#pragma once

namespace quorvant {

// What the browser engine needs before the application object exists:
// shared rendering contexts, no sandbox for the superuser (it refuses to
// run one), and no start-up report on the terminal.
void prepareBrowserEngine();

} // namespace quorvant
