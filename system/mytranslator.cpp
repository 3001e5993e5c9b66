#include "system/mytranslator.h"

#include "system/mylang.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace {

struct Translation {
    int lang;
    const char *file;
};

// Language value to translation file. English and Italian come from the
// newer catalogue set, the others from the older one.
const Translation translations[] = {
    {MyLang::GER, "ZK710_DE"}, {MyLang::ENG, "QV520_EN"}, {MyLang::SPA, "ZK710_ES"},
    {MyLang::ARA, "ZK710_AR"}, {MyLang::CHI, "ZK710_ZH"}, {MyLang::FIN, "ZK710_FI"},
    {MyLang::FRE, "ZK710_FR"}, {MyLang::HEB, "ZK710_HE"}, {MyLang::ITA, "QV520_IT"},
    {MyLang::JPN, "ZK710_JA"}, {MyLang::NOR, "ZK710_NO"}, {MyLang::POL, "ZK710_PL"},
    {MyLang::POR, "ZK710_PT"}, {MyLang::RUS, "ZK710_RU"}, {MyLang::SWE, "ZK710_SV"},
    {MyLang::THA, "ZK710_TH"}, {MyLang::KOR, "ZK710_KO"}, {MyLang::CAN, "ZK710_CAN"},
    {MyLang::TUR, "ZK710_TR"}, {MyLang::NID, "ZK710_NL"}, {MyLang::HUN, "ZK710_HU"},
    {MyLang::EST, "ZK710_ET"}, {MyLang::CZE, "ZK710_CS"}, {MyLang::VIE, "ZK710_VI"},
};

} // namespace

MyTranslator::MyTranslator(QCoreApplication *app)
    : mApp(app)
    , mTranslator(new QTranslator(this))
{
}

MyTranslator::~MyTranslator() = default;

QString MyTranslator::translationFile(int lang)
{
    for (const Translation &t : translations) {
        if (t.lang == lang)
            return QString::fromLatin1(t.file);
    }
    return QString();
}

void MyTranslator::updateLanguage(int lang)
{
    const QString file = translationFile(lang);
    if (!file.isEmpty()) {
        // One translator object, loaded anew: only one language is ever
        // active. A file that does not load leaves it empty, so the scene
        // shows its source texts.
        if (!mTranslator->load(file, QStringLiteral(":/translator")))
            qDebug() << "Translation not found: " << file;
        mApp->installTranslator(mTranslator);
    } else {
        mApp->removeTranslator(mTranslator);
    }
    emit languageChanged();
}
