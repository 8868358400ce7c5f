#pragma once

#include "document/fieldlist.h"
#include "document/formsettings.h"
#include "document/publishplace.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// What "Neu" takes from outside the document: the first entries of the
// stored address lists and the lines of the style sheet template.
struct NewDocumentSources
{
    QStringList mailerUrls;
    QStringList captchaUrls;
    QStringList recipients;
    QStringList styleSheetTemplate;
};

// The open project: settings, fields and the style sheet text. The own
// code blocks are the Lines settings mem_head, mem_bef_form, mem_aft_form.
class FormDocument
{
public:
    FormSettings settings;
    FieldList fields;
    QStringList styleSheet;
    // The path of the project file the document was read from or last
    // written to; empty for a new document.
    QString currentFileName;
    // Where "Veröffentlichen" last put the form.
    PublishPlace publish;

    // Resets the document as the command "Neu" does: every setting that is
    // not kept takes its new-document value, the field list and the code
    // blocks are emptied, the style sheet text comes from the template.
    void newDocument(const NewDocumentSources &sources);

    bool operator==(const FormDocument &o) const
    {
        return settings == o.settings && fields == o.fields && styleSheet == o.styleSheet && publish == o.publish;
    }
};

// The value a setting source names ("@mailer", "@home", ...), or the text
// itself when it names none.
QString resolveSettingValue(const QString &value, const NewDocumentSources *sources);

} // namespace quorvant
