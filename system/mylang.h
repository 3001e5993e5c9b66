#pragma once

#include <QObject>

// The languages the scene offers. Each value is the matching
// QLocale::Language, so a stored language is also a locale.
class MyLang : public QObject
{
    Q_OBJECT
public:
    enum E_Languages {
        GER = 42,
        ENG = 31,
        SPA = 111,
        ARA = 8,
        CHI = 25,
        FIN = 36,
        FRE = 37,
        HEB = 48,
        ITA = 58,
        JPN = 59,
        NOR = 85,
        POL = 90,
        POR = 91,
        RUS = 96,
        SWE = 114,
        THA = 120,
        KOR = 66,
        CAN = 357,
        TUR = 125,
        NID = 30,
        HUN = 50,
        EST = 33,
        CZE = 28,
        VIE = 132,
    };
    Q_ENUM(E_Languages)

    using QObject::QObject;

    // Registers the type as "MyLang" 1.0 in module "MyLang".
    static void registerType();
};
