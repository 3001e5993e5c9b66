/*
 * Writes one XML attribute into a UTF-8 byte buffer. It escapes the characters the DOM serialiser
 * escapes and drops code units that XML cannot hold, so a stored document reads back as one
 * written by the DOM.
 */
#include "models/xmltext.h"

namespace XmlText {

namespace {

bool isXmlChar(uint c)
{
    // A lone surrogate (0xD800 to 0xDFFF) falls outside every range and is dropped.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

void appendAttribute(QByteArray &out, const char *name, const QString &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    QString escaped;
    escaped.reserve(value.size());
    const int n = value.size();
    for (int i = 0; i < n; ++i) {
        const QChar ch = value.at(i);
        uint c = ch.unicode();
        // A valid pair is copied whole, while a high surrogate with no low one after it falls
        // through and is dropped by the default case.
        if (ch.isHighSurrogate() && i + 1 < n && value.at(i + 1).isLowSurrogate()) {
            escaped += ch;
            escaped += value.at(++i);
            continue;
        }
        switch (c) {
        case '<': escaped += QLatin1String("&lt;"); break;
        case '&': escaped += QLatin1String("&amp;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\n': escaped += QLatin1String("&#xa;"); break;
        case '\r': escaped += QLatin1String("&#xd;"); break;
        case '\t': escaped += QLatin1String("&#x9;"); break;
        // For example "a]]>b" becomes a]]&gt;b, while "a>b" stays as it is.
        case '>':
            // Only "]]>" must not appear in text.
            if (i >= 2 && value.at(i - 1) == QLatin1Char(']') && value.at(i - 2) == QLatin1Char(']'))
                escaped += QLatin1String("&gt;");
            else
                escaped += ch;
            break;
        default:
            if (isXmlChar(c))
                escaped += ch;
            break;
        }
    }
    out += escaped.toUtf8();
    out += '"';
}

} // namespace XmlText
