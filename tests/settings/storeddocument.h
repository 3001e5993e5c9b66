#pragma once

#include <QDomDocument>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a settings file holds, read with the bare DOM so that a check does not
// lean on the reader under test.
struct StoredDocument {
    using Attributes = QMap<QString, QString>;

    bool wellFormed = false;
    QString root;
    QStringList elements;         // names of the root's child elements
    QList<Attributes> attributes; // one map per child element

    static StoredDocument read(const QString &fileName)
    {
        StoredDocument stored;
        QFile file(fileName);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(file.readAll()))
            return stored;
        stored.wellFormed = true;
        const QDomElement root = document.documentElement();
        stored.root = root.tagName();
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            stored.elements << e.tagName();
            Attributes a;
            const QDomNamedNodeMap map = e.attributes();
            for (int i = 0; i < map.size(); ++i)
                a.insert(map.item(i).toAttr().name(), map.item(i).toAttr().value());
            stored.attributes << a;
        }
        return stored;
    }
};
