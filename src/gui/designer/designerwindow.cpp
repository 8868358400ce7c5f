#include "designerwindow.h"

#include "designer/controlfactory.h"
#include "designer/designsurface.h"
#include "generator/fieldmarkup.h"
#include "session/documentcontroller.h"

#include "ui_designerwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

namespace quorvant {

DesignerWindow::DesignerWindow(DocumentController *document, const TextMeasurer *measurer,
                               const AppSettings *appSettings, QWidget *parent)
    : QWidget(parent, Qt::Dialog), ui(std::make_unique<Ui::DesignerWindow>()), m_document(document),
      m_measurer(measurer), m_appSettings(appSettings)
{
    ui->setupUi(this);
    // A window of its own above the main window, which stays usable.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowModality(Qt::NonModal);

    m_surface = new DesignSurface;
    ui->ScrollBox1->setWidget(m_surface);
    ui->ScrollBox1->viewport()->installEventFilter(this);
    ui->ScrollBox1->setFocusProxy(m_surface);
    nameSurface();
    // Tab starts on the field area at the left, then the side panel.
    QWidget *order[] = {m_surface,   ui->btn_preview, ui->btn_del_positions, ui->btn_chg_form_width, ui->spn_left,
                        ui->spn_top, ui->spn_width,   ui->spn_height,        ui->btn_save_close,     ui->btn_cancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(m_surface, &DesignSurface::selectionChanged, this, &DesignerWindow::updateInfo);
    connect(m_surface, &DesignSurface::controlsMoved, this, &DesignerWindow::updateInfo);
    connect(m_surface, &DesignSurface::controlsMoved, this, &DesignerWindow::followArrangement);

    connect(ui->btn_preview, &QAbstractButton::clicked, this, &DesignerWindow::previewRequested);
    connect(ui->btn_del_positions, &QAbstractButton::clicked, this, &DesignerWindow::deletePositionsCommand);
    connect(ui->btn_save_close, &QAbstractButton::clicked, this, &DesignerWindow::saveAndClose);
    connect(ui->btn_cancel, &QAbstractButton::clicked, this, &QWidget::hide);
    connect(ui->btn_chg_form_width, &QAbstractButton::clicked, this, [this] {
        hide();
        emit formWidthRequested();
    });
    // Of the four number boxes only the top acts, on every selected
    // control; the others show the selected control's place and size.
    connect(ui->spn_top, &QSpinBox::valueChanged, this, [this](int top) {
        if (!m_surface->selection().isEmpty())
            m_surface->setTopOfSelection(top);
    });
    updateInfo();
}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        nameSurface();
    }
    QWidget::changeEvent(event);
}

void DesignerWindow::nameSurface()
{
    m_surface->setAccessibleName(tr("Formularfläche"));
    m_surface->setAccessibleDescription(
        tr("Die Pfeiltasten verschieben die gewählten Elemente, Umschalt und die Pfeiltasten ändern ihre Größe."));
}

bool DesignerWindow::isShowing() const
{
    return isVisible();
}

void DesignerWindow::closeDesigner()
{
    hide();
}

void DesignerWindow::showEvent(QShowEvent *event)
{
    // Shown again after being minimised, the window keeps what is on it.
    if (!event->spontaneous()) {
        rebuildControls();
        m_surface->setFocus();
    }
    QWidget::showEvent(event);
}

void DesignerWindow::hideEvent(QHideEvent *event)
{
    // The size and place the user gave the window hold for the next start.
    if (!event->spontaneous() && m_appSettings && m_placed && !isMaximized()) {
        const QRect g = geometry();
        m_appSettings->writeRect(appkeys::Designer, appkeys::Geometry, g);
    }
    QWidget::hideEvent(event);
}

void DesignerWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as "Schließen" does: the arrangement on
    // screen is not stored. (During a drag the surface takes Escape first
    // and puts the controls back.)
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

QRect DesignerWindow::storedGeometry() const
{
    if (!m_appSettings)
        return {};
    return m_appSettings->readRect(appkeys::Designer, appkeys::Geometry);
}

bool DesignerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->ScrollBox1->viewport() && event->type() == QEvent::Resize)
        m_surface->fitTo(ui->ScrollBox1->viewport()->size());
    return QWidget::eventFilter(watched, event);
}

void DesignerWindow::placeWindow(const DesignerLayout &layout)
{
    if (layout.fillArea) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 900);
    // The form's width beside the side panel, as far as the screen allows.
    // The panel is 150 pixels wide, or as wide as its captions need.
    const int panel = qMax(ui->pan_r->minimumWidth(), ui->pan_r->sizeHint().width());
    int wanted = layout.windowWidth + panel - ui->pan_r->minimumWidth();
    // Controls lower than the field area shows bring its vertical scroll
    // bar, which must not cover the form's width.
    int bottom = 0;
    for (const DesignerItem &item : layout.items)
        bottom = qMax(bottom, item.rect.bottom() + 1 + 2 * DesignSurface::GridStep);
    if (bottom > ui->ScrollBox1->viewport()->height())
        wanted += ui->ScrollBox1->verticalScrollBar()->sizeHint().width();
    // Wide enough for the whole form box, as far as the screen allows; a
    // window the user made wider stays as wide.
    const int least = qBound(minimumSizeHint().width(), wanted, area.width());
    if (!m_placed) {
        m_placed = true;
        // The size and place of the last run, where they fit on the screen.
        const QRect stored = storedGeometry();
        if (stored.isValid() && area.intersects(stored)) {
            // The kept geometry is the window's inner one, as written.
            const int w = qBound(least, stored.width(), area.width());
            const int h = qBound(minimumSizeHint().height(), stored.height(), area.height());
            setGeometry(qBound(area.x(), stored.x(), qMax(area.x(), area.right() + 1 - w)),
                        qBound(area.y(), stored.y(), qMax(area.y(), area.bottom() + 1 - h)), w, h);
            return;
        }
        resize(least, height());
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        return;
    }
    resize(qMax(least, qMin(width(), area.width())), height());
    if (x() + width() > area.right() + 1) {
        move(qMax(area.x(), area.right() + 1 - width()), y());
    }
}

void DesignerWindow::rebuildControls()
{
    const DesignerLayout layout = buildDesignerControls(m_document->document(), m_measurer);
    m_items = layout.items;
    placeWindow(layout);
    ui->lbl_width_cont->setText(layout.widthText);
    QVector<QWidget *> controls;
    controls.reserve(m_items.size());
    // The controls stand where the page puts them in the form box: the
    // stored left positions are shifted as the page shifts them.
    for (DesignerItem item : std::as_const(m_items)) {
        item.rect.translate(PositionedLeftShift, 0);
        controls << createDesignerControl(item, m_surface);
    }
    m_surface->setFormWidth(layout.formWidth, layout.fillArea);
    m_surface->setControls(controls);
    rebuildCounters();
    followArrangement();
    m_surface->fitTo(ui->ScrollBox1->viewport()->size());
    scrollToOrigin();
}

void DesignerWindow::rebuildCounters()
{
    for (const Counter &c : std::as_const(m_counters))
        delete c.label;
    m_counters.clear();
    const FieldList &fields = m_document->fields();
    const QString post = m_document->settings().text(Setting::ed_count_sign_post);
    const QVector<QWidget *> &controls = m_surface->controls();
    for (int i = 0; i < m_items.size() && i < controls.size(); ++i) {
        const DesignerItem &item = m_items[i];
        if (item.kind != DesignerKind::MultiLineEdit || item.slot() < 0 || item.slot() >= SlotCount)
            continue;
        const FieldRow &row = fields[item.slot()];
        if (!isTextAreaPrototype(row.prototype()) || !isCountedTextArea(row))
            continue;
        // What the page's counter shows before anything is typed, in the
        // page's font.
        auto *label = new QLabel(QString::number(row.maxLength().value_or(0)) + u' ' + post, m_surface);
        label->setObjectName(QStringLiteral("counter_%1").arg(item.slot()));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The page writes it in the browser's usual 16-pixel font.
        QFont font = label->font();
        font.setPixelSize(16);
        label->setFont(font);
        label->adjustSize();
        label->show();
        m_counters.append({controls[i], label});
    }
}

void DesignerWindow::followArrangement()
{
    for (const Counter &c : std::as_const(m_counters)) {
        const QRect area = c.textArea->geometry();
        c.label->move(area.left(), area.bottom() + 1 + CounterGap);
        c.label->raise();
    }
    // What covers something else on the page is marked on both; nothing
    // is moved.
    QVector<QWidget *> shown = m_surface->controls();
    for (const Counter &c : std::as_const(m_counters))
        shown << c.label;
    QVector<QWidget *> overlapping;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()) && !isOwnCounter(shown[i], shown[j])) {
                if (!overlapping.contains(shown[i]))
                    overlapping << shown[i];
                if (!overlapping.contains(shown[j]))
                    overlapping << shown[j];
            }
    for (QWidget *w : std::as_const(shown)) {
        const bool mark = overlapping.contains(w);
        if (w->property("overlaps").toBool() == mark)
            continue;
        w->setProperty("overlaps", mark);
        w->setStyleSheet(mark ? QStringLiteral("border: 2px solid #d00000;") : QString());
    }
    m_overlapping = overlapping;
}

bool DesignerWindow::isOwnCounter(const QWidget *a, const QWidget *b) const
{
    for (const Counter &c : m_counters)
        if ((c.textArea == a && c.label == b) || (c.textArea == b && c.label == a))
            return true;
    return false;
}

QVector<QLabel *> DesignerWindow::counters() const
{
    QVector<QLabel *> out;
    for (const Counter &c : m_counters)
        out << c.label;
    return out;
}

QVector<QWidget *> DesignerWindow::overlapping() const
{
    return m_overlapping;
}

QVector<DesignerItem> DesignerWindow::arrangement() const
{
    QVector<DesignerItem> items = m_items;
    const QVector<QWidget *> &controls = m_surface->controls();
    for (int i = 0; i < items.size() && i < controls.size(); ++i)
        items[i].rect = controls[i]->geometry().translated(-PositionedLeftShift, 0);
    return items;
}

void DesignerWindow::scrollToOrigin()
{
    ui->ScrollBox1->horizontalScrollBar()->setValue(0);
    ui->ScrollBox1->verticalScrollBar()->setValue(0);
}

void DesignerWindow::savePositions()
{
    const QVector<DesignerItem> items = arrangement();
    m_document->editPositions(tr("Positionen ändern"), [&](FormDocument &doc) { storePositions(doc, items); });
}

QVector<DesignerItem> DesignerWindow::storeArrangement()
{
    scrollToOrigin();
    savePositions();
    return arrangement();
}

void DesignerWindow::saveAndClose()
{
    scrollToOrigin();
    savePositions();
    hide();
    // The preview shows the stored arrangement when it is showing.
    emit arrangementSaved();
}

void DesignerWindow::deletePositionsCommand()
{
    m_document->editPositions(tr("Positionen ändern"), [](FormDocument &doc) { deletePositions(doc); });
    rebuildControls();
}

void DesignerWindow::updateInfo()
{
    const QVector<QWidget *> &sel = m_surface->selection();
    ui->pan_positions->setVisible(sel.size() == 1);
    if (sel.size() != 1)
        return;
    const QRect r = sel.first()->geometry();
    const QSignalBlocker blockTop(ui->spn_top);
    ui->spn_left->setValue(r.x());
    ui->spn_top->setValue(r.y());
    ui->spn_width->setValue(r.width());
    ui->spn_height->setValue(r.height());
}

} // namespace quorvant
