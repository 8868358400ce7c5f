// GMime's headers come first: GLib's names collide with Qt's keywords.
#include <gmime/gmime.h>

#include "trial/capturedmail.h"

#include <QStringDecoder>

#include <mutex>

namespace quorvant {

namespace {

// Takes ownership of a GLib-allocated string: copies it as UTF-8 into a QString, then frees it. A
// null pointer gives an empty string.
QString fromGChar(char *text)
{
    const QString out = QString::fromUtf8(text ? text : "");
    g_free(text);
    return out;
}

// Renders each address as display text, in list order; the FALSE argument asks for text not
// encoded for transport. A null list gives an empty list.
QStringList addresses(InternetAddressList *list)
{
    QStringList out;
    if (!list)
        return out;
    for (int i = 0; i < internet_address_list_length(list); ++i)
        out << fromGChar(internet_address_to_string(internet_address_list_get_address(list, i), nullptr, FALSE));
    return out;
}

// Writing through the part's data wrapper undoes the transfer encoding, e.g. base64, into a memory
// stream. The stream's bytes are copied into the QByteArray before the stream is released, because
// the byte array belongs to the stream.
QByteArray decodedContent(GMimePart *part)
{
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return QByteArray();
    GMimeStream *out = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(content, out);
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out));
    const QByteArray result(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
    g_object_unref(out);
    return result;
}

// Decodes with the part's charset parameter. A part without one counts as us-ascii, and a name Qt
// does not know falls back to Latin-1, so some text always comes out.
QString textOf(GMimeObject *part, const QByteArray &bytes)
{
    const char *charset = g_mime_object_get_content_type_parameter(part, "charset");
    QStringDecoder decoder(charset ? charset : "us-ascii");
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Latin1);
    return decoder.decode(bytes);
}

// Called for each MIME object of the message; containers are skipped. Only the first unnamed,
// non-attachment text/plain part and the first such text/html part become the body texts. Every
// other leaf, including a second text/plain part, goes into the attachment list with its decoded
// size.
void visit(GMimeObject *, GMimeObject *object, gpointer data)
{
    auto *mail = static_cast<CapturedMail *>(data);
    if (!GMIME_IS_PART(object))
        return;
    GMimePart *part = GMIME_PART(object);
    GMimeContentType *type = g_mime_object_get_content_type(object);
    const QString mimeType = fromGChar(g_mime_content_type_get_mime_type(type)).toLower();
    const char *filename = g_mime_part_get_filename(part);
    const QByteArray content = decodedContent(part);
    if (!filename && !g_mime_part_is_attachment(part)) {
        if (mimeType == QLatin1String("text/plain") && mail->text.isEmpty()) {
            mail->text = textOf(object, content);
            return;
        }
        if (mimeType == QLatin1String("text/html") && mail->html.isEmpty()) {
            mail->html = textOf(object, content);
            return;
        }
    }
    mail->attachments << CapturedMail::Attachment{QString::fromUtf8(filename ? filename : ""), mimeType,
                                                  qint64(content.size())};
}

} // namespace

// call_once initialises GMime a single time per process, even with concurrent callers. The parser
// reads straight from raw's buffer, which the caller keeps alive for the whole call. When parsing
// fails, the result holds only the raw bytes and readable stays false. From and Reply-To are
// joined with ", ", while the recipient headers stay lists.
CapturedMail readCapturedMail(const QByteArray &raw)
{
    static std::once_flag started;
    std::call_once(started, [] { g_mime_init(); });
    CapturedMail mail;
    mail.raw = raw;
    GMimeStream *stream = g_mime_stream_mem_new_with_buffer(raw.constData(), size_t(raw.size()));
    GMimeParser *parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage *message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(stream);
    if (!message)
        return mail;
    mail.readable = true;
    mail.from = addresses(g_mime_message_get_from(message)).join(QStringLiteral(", "));
    mail.replyTo = addresses(g_mime_message_get_reply_to(message)).join(QStringLiteral(", "));
    mail.to = addresses(g_mime_message_get_to(message));
    mail.cc = addresses(g_mime_message_get_cc(message));
    mail.bcc = addresses(g_mime_message_get_bcc(message));
    mail.subject = QString::fromUtf8(g_mime_message_get_subject(message));
    mail.date = QString::fromUtf8(g_mime_object_get_header(GMIME_OBJECT(message), "Date"));
    // visit fills text, html and attachments in the message's traversal order, so "first" in visit
    // means first in that order.
    g_mime_message_foreach(message, visit, &mail);
    g_object_unref(message);
    return mail;
}

} // namespace quorvant
