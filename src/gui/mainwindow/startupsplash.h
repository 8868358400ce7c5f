#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StartupSplash;
}

namespace quorvant {

// The window shown while the program creates its windows: a picture, the
// version, what is being created and how far start-up has come.
class StartupSplash : public QWidget
{
    Q_OBJECT
public:
    explicit StartupSplash(const QString &versionText, QWidget *parent = nullptr);
    ~StartupSplash() override;

    // Shows the progress (0..100) and, when given, a status text; paints at
    // once, as no events are processed during start-up.
    void step(int position, const QString &status = QString());
    int position() const;
    QString status() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::StartupSplash> ui;
};

} // namespace quorvant
