/*
 * Resets a document to its new-document state and resolves the "@" source names that setting
 * definitions use for initial values. newDocument walks every setting definition that is not kept
 * and resolves its new value against the given sources. It then re-derives colour swatches,
 * empties the field list and takes the style sheet from the template.
 */
#include "formdocument.h"

#include "base/textfile.h"
#include "document/addresses.h"

namespace quorvant {

namespace {

QString firstOr(const QStringList &list, const QString &fallback)
{
    // Only the first entry is used; an empty list gives the fallback.
    return list.isEmpty() ? fallback : list.first();
}

// The upload notice of a new document: plain sentences, which the page's
// notice box wraps; no markup for the user to read in the window.
QString uploadNotice()
{
    return QStringLiteral("Ihr Formular wird nun versendet!\n"
                          "Wenn Sie eine Datei mitsenden, wird sie jetzt hochgeladen.\n"
                          "Bitte haben Sie etwas Geduld, bis Sie weitergeleitet werden.");
}

} // namespace

QString resolveSettingValue(const QString &value, const NewDocumentSources *sources)
{
    // Text without a leading "@" is returned unchanged, and an unrecognised "@" name also comes
    // back as written.
    if (!value.startsWith(u'@'))
        return value;
    // A null sources pointer acts like empty lists. The list names then fall back to the defaults,
    // and "@recipient-list" gives an empty string.
    static const NewDocumentSources none;
    const NewDocumentSources &src = sources ? *sources : none;
    if (value == QLatin1String("@mailer"))
        return defaultMailerUrl();
    if (value == QLatin1String("@captcha"))
        return defaultCaptchaUrl();
    if (value == QLatin1String("@home"))
        return makerHomeUrl();
    if (value == QLatin1String("@mailer-list"))
        return firstOr(src.mailerUrls, defaultMailerUrl());
    if (value == QLatin1String("@captcha-list"))
        return firstOr(src.captchaUrls, defaultCaptchaUrl());
    if (value == QLatin1String("@self-mailer"))
        return selfHostedMailerScript();
    if (value == QLatin1String("@self-captcha"))
        return selfHostedCaptchaScript();
    if (value == QLatin1String("@recipient-list"))
        return firstOr(src.recipients, QString());
    if (value == QLatin1String("@upload-notice"))
        return uploadNotice();
    return value;
}

void FormDocument::newDocument(const NewDocumentSources &sources)
{
    // The file name is cleared although operator== ignores it. It marks the document as never
    // saved rather than taking part in comparisons.
    currentFileName.clear();
    publish = {};
    for (const SettingDef &d : settingDefs()) {
        if (d.kept)
            continue;
        settings.setText(d.id, resolveSettingValue(d.newValue, &sources));
        // setText only stores the colour text, so the swatch has to be reset separately here.
        if (d.kind == SettingKind::Colour)
            settings.setSwatch(d.id, newDocumentSwatch(d.id));
    }
    fields.clear();
    fields.setRowLevel(30);
    fields.refreshLastUsedSlot();
    styleSheet = sources.styleSheetTemplate;
}

} // namespace quorvant
