/*
 * Turns the bytes of a reply into readable text. pageText decodes them by the declared charset,
 * decides from the content type or the leading bytes whether they are HTML, and passes HTML on to
 * htmlText. That cuts out the body and walks it once from left to right, gathering one line at a
 * time and joining the lines at the end. No tree of elements is built, so tags that are unknown or
 * left unclosed need no special handling.
 */
#include "browser/page_text.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

#include "runtime/ansi.h"

namespace browser {
namespace {

using namespace Qt::Literals::StringLiterals;

// From `text/html; charset="UTF-8"` this gives utf-8: quotes and upper case go because decode
// compares with exact lower-case names. Empty means that no charset was named.
QString charsetOf(const QString& contentType) {
    for (const QString& part : contentType.split(u';')) {
        const QString item = part.trimmed();
        if (item.startsWith(u"charset=", Qt::CaseInsensitive))
            return item.mid(8).remove(u'"').trimmed().toLower();
    }
    return {};
}

QString decode(const QByteArray& content, const QString& charset) {
    if (charset == u"utf-8" || charset == u"utf8") return QString::fromUtf8(content);
    if (charset.isEmpty()) {
        // Stateless makes a sequence cut off at the end count as an error instead of waiting for
        // more bytes, so such a reply also falls through to Windows-1252.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(content);
        if (!utf8.hasError()) return text;
    }
    // Windows-1252 is a superset of the printable ISO-8859-1 and reads every byte.
    return rt::fromAnsi(content);
}

bool looksLikeHtml(const QByteArray& content, const QString& contentType) {
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    if (type == u"text/html" || type == u"application/xhtml+xml") return true;
    // A declared type is taken at its word: text/plain stays as it came even when it holds tags.
    // Only a reply without a type is judged by its first bytes.
    if (!type.isEmpty()) return false;
    const QByteArray start = content.left(512).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html") ||
           start.startsWith("<body");
}

// Elements whose end starts a new line of the shown text.
bool breaksLine(const QString& tag) {
    static const QStringList blocks = {u"br"_s, u"p"_s,     u"div"_s,        u"tr"_s,  u"li"_s,
                                       u"h1"_s, u"h2"_s,    u"h3"_s,         u"h4"_s,  u"h5"_s,
                                       u"h6"_s, u"table"_s, u"ul"_s,         u"ol"_s,  u"pre"_s,
                                       u"hr"_s, u"title"_s, u"blockquote"_s, u"form"_s};
    return blocks.contains(tag);
}

QString entity(const QString& name) {
    static const QHash<QString, QString> named = {{u"amp"_s, u"&"_s},
                                                  {u"lt"_s, u"<"_s},
                                                  {u"gt"_s, u">"_s},
                                                  {u"quot"_s, u"\""_s},
                                                  {u"apos"_s, u"'"_s},
                                                  {u"nbsp"_s, QString(QChar(0xA0))},
                                                  {u"copy"_s, QString(QChar(0xA9))},
                                                  {u"reg"_s, QString(QChar(0xAE))}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        // "&#x41;" is read in base 16 and "&#65;" in base 10; both give "A".
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // An empty result makes htmlText leave the reference in the text as it was written.
        if (!ok || code == 0 || code > 0x10FFFF) return {};
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return named.value(name);
}

// Index just past the end of the element's closing tag, or the end of the text.
qsizetype skipElement(const QString& html, qsizetype from, const QString& tag) {
    const qsizetype close = html.indexOf(u"</"_s + tag, from, Qt::CaseInsensitive);
    if (close < 0) return html.size();
    const qsizetype end = html.indexOf(u'>', close);
    return end < 0 ? html.size() : end + 1;
}

QString bodyOf(const QString& html) {
    const qsizetype open = html.indexOf(u"<body", 0, Qt::CaseInsensitive);
    if (open < 0) {
        const qsizetype headEnd = html.indexOf(u"</head>", 0, Qt::CaseInsensitive);
        return headEnd < 0 ? html : html.mid(headEnd + 7);
    }
    const qsizetype start = html.indexOf(u'>', open);
    if (start < 0) return {};
    const qsizetype close = html.indexOf(u"</body", start, Qt::CaseInsensitive);
    // For "<body>Hi</body>" start is 5 and close is 8, so two characters from index 6 are taken.
    // Without a closing tag, -1 takes the rest.
    return html.mid(start + 1, close < 0 ? -1 : close - start - 1);
}

}  // namespace

QString htmlText(const QString& html) {
    const QString body = bodyOf(html);
    QStringList lines;
    QString line;
    bool pendingBlank = false;
    // Empty lines are dropped, so "</p><p>", which ends a line twice, gives one break. Forgetting
    // the pending blank keeps spaces off line ends.
    auto endLine = [&] {
        if (!line.isEmpty()) lines << line;
        line.clear();
        pendingBlank = false;
    };
    // A run of blanks is only noted when met and written here as one space, once more text follows
    // on the same line.
    auto put = [&](const QString& text) {
        if (pendingBlank && !line.isEmpty()) line += u' ';
        pendingBlank = false;
        line += text;
    };

    qsizetype i = 0;
    while (i < body.size()) {
        const QChar c = body[i];
        if (c == u'<') {
            if (body.mid(i, 4) == u"<!--") {
                const qsizetype end = body.indexOf(u"-->", i + 4);
                i = end < 0 ? body.size() : end + 3;
                continue;
            }
            const qsizetype end = body.indexOf(u'>', i);
            if (end < 0) break;  // an unfinished tag shows nothing
            QString tag = body.mid(i + 1, end - i - 1).trimmed().toLower();
            const bool closing = tag.startsWith(u'/');
            if (closing) tag.remove(0, 1);
            // The name ends at a blank or slash, so "br/" becomes "br" and attributes are cut off.
            const qsizetype nameEnd =
                std::find_if(tag.cbegin(), tag.cend(),
                             [](QChar ch) { return ch.isSpace() || ch == u'/'; }) -
                tag.cbegin();
            tag.truncate(nameEnd);
            i = end + 1;
            // The content is skipped unread, since a "<" in a script would otherwise be taken for
            // a tag.
            if (!closing && (tag == u"script" || tag == u"style" || tag == u"head")) {
                i = skipElement(body, i, tag);
            } else if (breaksLine(tag)) {
                endLine();
            }
            continue;
        }
        if (c.isSpace()) {
            pendingBlank = true;
            ++i;
            continue;
        }
        if (c == u'&') {
            const qsizetype semi = body.indexOf(u';', i);
            // At most nine characters may stand between "&" and ";", enough for "#x10FFFF". A
            // plain ampersand with a semicolon far behind it stays text.
            if (semi > i && semi - i <= 10) {
                const QString decoded = entity(body.mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    put(decoded);
                    i = semi + 1;
                    continue;
                }
            }
        }
        put(QString(c));
        ++i;
    }
    // Text after the last block tag, or before an unfinished one, is still in line and would be
    // lost without this.
    endLine();
    return lines.join(u"\r\n");
}

QString pageText(const QByteArray& content, const QString& contentType) {
    const QString text = decode(content, charsetOf(contentType));
    return looksLikeHtml(content, contentType) ? htmlText(text) : text;
}

}  // namespace browser
