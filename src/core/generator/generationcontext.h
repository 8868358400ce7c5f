#pragma once

#include "document/formdocument.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// Measures the width in pixels of a text in a font family at a size in
// points, as the screen renders it.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual int textWidth(const QString &family, int pointSize, const QString &text) const = 0;
    // The height of a line of text in that font.
    virtual int textHeight(const QString &family, int pointSize) const = 0;
};

// The measurer of the running program: Qt's font metrics. Needs a
// QGuiApplication (the command-line tool runs one on the offscreen platform).
class FontMetricsMeasurer : public TextMeasurer
{
public:
    int textWidth(const QString &family, int pointSize, const QString &text) const override;
    int textHeight(const QString &family, int pointSize) const override;
};

// What one generation run works with. The generators read the document and
// store "0" into an empty hover cell of the rows they lay out.
struct GenerationContext
{
    FormDocument *doc = nullptr;
    QString versionText;
    QString listsFolder;                    // where option list files are found, with a trailing "/"
    const TextMeasurer *measurer = nullptr; // none: every text measures 0
    QString onSubmit;                       // set by the submit check script
    QStringList warnings;                   // messages for the user, raised during the run

    const FormSettings &settings() const { return doc->settings; }
    FieldList &fields() const { return doc->fields; }
    QString text(Setting s) const { return doc->settings.text(s); }
    bool flag(Setting s) const { return doc->settings.flag(s); }
    int number(Setting s) const { return doc->settings.number(s); }
};

// The column count of the multi-column layout, within bounds::Columns
// (below 1 counts as 1, above 100 as 100).
int columnCount(const GenerationContext &ctx);

// The file name part of a path written on Linux or Windows.
QString fileNamePart(const QString &path);

} // namespace quorvant
