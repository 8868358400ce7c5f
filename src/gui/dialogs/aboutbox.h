#pragma once

#include <QDialog>

class QLabel;

namespace quorvant {

// The about box: name, version and what the program does.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    AboutBox(const QString &versionText, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QString m_version;
    QLabel *m_picture;
    QLabel *m_text;
};

} // namespace quorvant
