#pragma once

#include <QColor>
#include <QValidator>

#include <functional>

class QWidget;

namespace quorvant {

// Drops typed characters an input does not take; text the program sets is
// not checked.
class CharacterValidator : public QValidator
{
public:
    CharacterValidator(std::function<bool(QChar)> accepts, QObject *parent)
        : QValidator(parent), m_accepts(std::move(accepts))
    {
    }
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (!m_accepts(c))
                return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> m_accepts;
};

// Shows a colour in a swatch field.
void paintSwatch(QWidget *swatch, const QColor &colour);

// What the browser engine needs before the application object exists:
// shared rendering contexts, no sandbox for the superuser (it refuses to
// run one), and no start-up report on the terminal.
void prepareBrowserEngine();

} // namespace quorvant
