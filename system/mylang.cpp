/*
 * Makes MyLang and its language enum available to QML.
 */
#include "system/mylang.h"

#include <QQmlEngine>

void MyLang::registerType()
{
    qmlRegisterType<MyLang>("MyLang", 1, 0, "MyLang");
}
