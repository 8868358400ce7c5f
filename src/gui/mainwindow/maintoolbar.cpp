/*
 * Builds the main window's tool bar from one fixed table of buttons and separators. fill walks the
 * table and pairs each named button, in order, with the next action of the given list. It gives
 * each button an icon from the theme, the style or a drawn letter badge, and an object name.
 * retranslate later finds the buttons again by those object names and rebuilds their rich-text
 * tool-tips from each action's current text and the table's note. Because of that, fill must have
 * run before retranslate, and the actions' texts must already be translated when retranslate is
 * called.
 */
#include "maintoolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace quorvant {

namespace {

// The tool bar, left to right; a button without a name is a separator.
struct ToolButton
{
    // The button's object name; nullptr marks a separator. Its text after the first four
    // characters ("btn_") also gives the letter of the badge icon.
    const char *name;
    // Freedesktop icon name looked up in the current theme.
    const char *themeIcon;
    // Style icon used when the theme has no icon of that name.
    QStyle::StandardPixmap fallback;
    // Untranslated note, marked for translation and translated in retranslate.
    const char *note;
};

// Seventeen named buttons, matched by position to the seventeen actions MainWindow::setUpToolBar
// passes; adding or moving a row here needs the same change in that list.
const ToolButton kToolButtons[] = {
    {"btn_new", "document-new", QStyle::SP_FileIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Erzeugt neues Dokument")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_open", "document-open", QStyle::SP_DialogOpenButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet ein als QVT-Datei gespeichertes Formular")},
    {"btn_save", "document-save", QStyle::SP_DialogSaveButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Speichert ein Formular als QVT-Datei ab")},
    {"btn_save_as", "document-save-as", QStyle::SP_DriveFDIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Speichert ein Formular als QVT-Datei unter anderem Namen ab")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_perm_prev", "view-preview", QStyle::SP_ComputerIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Zeigt/Versteckt die permanente Sofortvorschau")},
    {"btn_tb_move", "transform-move", QStyle::SP_FileDialogListView,
     QT_TRANSLATE_NOOP("quorvant::MainWindow",
                       "Öffnet den Positionierungs-Dialog, in dem Sie alle Formularfelder "
                       "pixelgenau verschieben und platzieren können.")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_saveas_html", "text-html", QStyle::SP_FileLinkIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow",
                       "Exportiert das Formular als HTML-Datei.\n\nDer gehostete FormMailer nimmt nur Formulare mit "
                       "Captcha an; der eigene FormMailer hält Spam auch ohne fern.")},
    {"btn_exp_form", "document-export", QStyle::SP_FileDialogContentsView,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Exportiert gewünschte Codefragmente in HTML")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_open_url", "network-server", QStyle::SP_DriveNetIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet Dialog zur Verwaltung der FormMailer")},
    {"btn_open_captcha", "security-medium", QStyle::SP_DialogResetButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet Dialog zur Verwaltung der Captcha-Pfade")},
    {"btn_open_email", "x-office-address-book", QStyle::SP_FileDialogInfoView,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet Dialog zur Verwaltung der Empfänger-E-Mail-Adressen")},
    {"btn_open_list", "view-list-text", QStyle::SP_FileDialogDetailedView,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet Dialog zur Verwaltung der Listeneinträge")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_copy_clipboard", "edit-copy", QStyle::SP_DialogApplyButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Kopiert HTML-Code des Formulars in die Zwischenablage")},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"btn_home", "go-home", QStyle::SP_DirHomeIcon,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet die Homepage von Velmora")},
    {"btn_info", "help-about", QStyle::SP_MessageBoxInformation,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Zeigt den Versions-Dialog an")},
    {"btn_help", "help-contents", QStyle::SP_DialogHelpButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Öffnet die Hilfe")},
    {"btn_exit", "application-exit", QStyle::SP_DialogCloseButton,
     QT_TRANSLATE_NOOP("quorvant::MainWindow", "Beendet das Programm")},
};

// A button's tool-tip: the command's name as its title line over the note.
QString headedTip(const QString &title, const QString &note)
{
    // Escaped first, so '<' or '&' in a note shows as text; the newlines are then turned into line
    // breaks, so the double newline of the HTML export note gives an empty line.
    QString body = note.toHtmlEscaped();
    body.replace(u'\n', QStringLiteral("<br>"));
    // An action without text gets a tip of the note alone, with no bold title line.
    return title.isEmpty() ? body : QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b><br>") + body;
}

// A command's name as its menu entry shows it, without the mnemonic and
// the dots of a command that opens a dialog.
QString commandName(const QAction *action)
{
    // retranslate passes defaultAction(), which can be null for a button without one.
    if (!action)
        return QString();
    QString name = action->text();
    // Removes each '&' that is not followed by another '&', so "Speichern &unter..." becomes
    // "Speichern unter..." and "A&&B" becomes "A&B".
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (name.endsWith(QLatin1String("...")))
        name.chop(3);
    return name.trimmed();
}

// An icon for a command that has none in the style or the theme: its
// initial on a round badge.
QIcon letterIcon(const QString &text)
{
    // A 48-pixel square with a transparent background, so only the disc shows.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x86, 0x8c));
    p.setPen(Qt::NoPen);
    // The disc leaves a 3-pixel margin on every side (3 + 42 + 3 = 48).
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Only the first character, upper-cased: "new" gives "N".
    p.drawText(pm.rect(), Qt::AlignCenter, text.left(1).toUpper());
    return QIcon(pm);
}

} // namespace

namespace maintoolbar {

void fill(QToolBar *bar, const QList<QAction *> &actions)
{
    // The icons mean the same on every desktop: Breeze where the desktop
    // has no icon theme of its own, and behind every theme.
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    // Qt reports "hicolor" or nothing when the desktop names no theme; Breeze then becomes the
    // theme itself and not only the fallback.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));

    int next = 0;
    for (const ToolButton &b : kToolButtons) {
        if (!b.name) {
            bar->addSeparator();
            continue;
        }
        // value() returns nullptr past the end of the list, so a short list leaves the last
        // buttons out; the index still advances for a null action, keeping the pairing by
        // position.
        QAction *action = actions.value(next++);
        if (!action)
            continue;
        QIcon icon = QIcon::fromTheme(QLatin1String(b.themeIcon));
        if (icon.isNull())
            icon = bar->style()->standardIcon(b.fallback);
        // A theme icon can be non-null yet give no pixmap; in that case the letter badge is used
        // as well.
        if (icon.availableSizes().isEmpty() && icon.pixmap(24).isNull())
            icon = letterIcon(QLatin1String(b.name).mid(4));
        action->setIcon(icon);
        // The tool-tip goes on the tool bar button only; the menu entry
        // keeps its plain text.
        bar->addAction(action);
        QWidget *w = bar->widgetForAction(action);
        // The object name is what retranslate searches for.
        w->setObjectName(QLatin1String(b.name));
        // 100000 ms, so the long notes stay up for about a hundred seconds.
        w->setToolTipDuration(100000);
    }
}

void retranslate(QToolBar *bar)
{
    for (const ToolButton &b : kToolButtons) {
        // Separators have no name and no button, so they are skipped.
        if (auto *w = b.name ? bar->findChild<QToolButton *>(QLatin1String(b.name)) : nullptr)
            w->setToolTip(headedTip(commandName(w->defaultAction()),
                                    QCoreApplication::translate("quorvant::MainWindow", b.note)));
    }
}

} // namespace maintoolbar

} // namespace quorvant
