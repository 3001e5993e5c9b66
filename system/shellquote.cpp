/*
 * A character is plain only if it is an ASCII letter or digit or one of _@%+=:,./-; word quotes
 * the whole text as soon as one character is not plain.
 */
#include "system/shellquote.h"

namespace ShellQuote {

namespace {
bool isPlain(QChar c)
{
    if (c.unicode() >= 128)
        return false;
    const char a = char(c.unicode());
    return (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9')
        || QByteArrayLiteral("_@%+=:,./-").contains(a);
}
} // namespace

QString word(const QString &text)
{
    bool plain = !text.isEmpty();
    for (const QChar c : text)
        plain = plain && isPlain(c);
    if (plain)
        return text;
    return QLatin1Char('\'') + insideSingleQuotes(text) + QLatin1Char('\'');
}

QString insideSingleQuotes(const QString &text)
{
    QString quoted = text;
    // Example: it's becomes it'\''s.
    return quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
}

} // namespace ShellQuote
