#pragma once

#include <QList>

class QAction;
class QToolBar;

namespace quorvant {

// The main window's tool bar: its buttons left to right, their icons (the
// theme's, Breeze behind every theme, a letter badge where neither has one),
// their object names and their tool-tips.
namespace maintoolbar {

// Fills the bar with the actions, one per button of the table, in order.
void fill(QToolBar *bar, const QList<QAction *> &actions);
// The tool-tips in the interface language.
void retranslate(QToolBar *bar);

} // namespace maintoolbar

} // namespace quorvant
