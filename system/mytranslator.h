#pragma once

#include <QObject>
#include <QString>

class QCoreApplication;
class QTranslator;

// Loads the translation of the language the operator chose and makes the
// scene fetch every text anew: each translated text in the scene reads
// `emptyString`, which is re-read whenever `languageChanged` is emitted.
class MyTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ getEmptyString NOTIFY languageChanged)
public:
    explicit MyTranslator(QCoreApplication *app);
    ~MyTranslator() override;

    QString getEmptyString() const { return QString(); }

    // The resource file (":/translator/<name>.qm") of a language value, or an
    // empty text for a value outside the table.
    static QString translationFile(int lang);

signals:
    void languageChanged();

public slots:
    void updateLanguage(int lang);

private:
    QCoreApplication *mApp;
    QTranslator *mTranslator;
};
