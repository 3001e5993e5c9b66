#pragma once

#include <QByteArray>
#include <QString>

// Attribute text for the stored XML documents, written the way the DOM
// serialiser writes it, so a document built here reads back exactly like one
// built with QDomDocument.
namespace XmlText {

// Appends ` name="value"` to `out` in UTF-8: &, <, " and the line breaks and
// tabs become references, '>' only after "]]", and characters that XML cannot
// hold at all (control characters, lone surrogates) are left out, as the DOM
// serialiser leaves them out; one such character must not make the whole file
// unreadable.
void appendAttribute(QByteArray &out, const char *name, const QString &value);

} // namespace XmlText
